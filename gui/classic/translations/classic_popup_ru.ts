<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_Button_Gruppe</name>
    <message>
        <source>Anzahl Buttons</source>
        <translation>Количество кнопок</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Buttons/Wert</source>
        <translation>Кнопки/значение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Hintergrund Aus</source>
        <translation>Фон выкл.</translation>
    </message>
    <message>
        <source>Hintergrund Ein</source>
        <translation>Фон вкл.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Linie/Abstand</source>
        <translation>Линия/интервал</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Адрес переключения</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Адрес переключения, обратная связь</translation>
    </message>
    <message>
        <source>Schrift Aus</source>
        <translation>Текст выкл.</translation>
    </message>
    <message>
        <source>Schrift Ein</source>
        <translation>Текст вкл.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_Gif</name>
    <message>
        <source>Anzeige ein/aus</source>
        <translation>Показ вкл./выкл.</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Geschwindigkeit %</source>
        <translation>Скорость, %</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Старт/стоп</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_Value</name>
    <message>
        <source>Anzeige Standard</source>
        <translation>Обычный вид</translation>
    </message>
    <message>
        <source>Anzeige aktiv</source>
        <translation>Активный вид</translation>
    </message>
    <message>
        <source>Bikodiert</source>
        <translation>Побитно</translation>
    </message>
    <message>
        <source>Bitmaske</source>
        <translation>Битовая маска</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Grafik Anzeige</source>
        <translation>Показ изображения</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Kodierung</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Nach Wert</source>
        <translation>По значению</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Пропорционально</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Ширина рамки</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Standard Grafik</source>
        <translation>Изображение по умолчанию</translation>
    </message>
    <message>
        <source>Taktzeit</source>
        <translation>Время цикла</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Button</name>
    <message>
        <source>Aufruf</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>Ausrichtung Horizontal</source>
        <translation>Выравнивание по горизонтали</translation>
    </message>
    <message>
        <source>Ausrichtung Vertikal</source>
        <translation>Выравнивание по вертикали</translation>
    </message>
    <message>
        <source>Button nicht verknüpft. Bitte verknüpfen Sie diesen Button erst mit einem Container - rechte Maustaste, dann Container auswählen.</source>
        <translation>Кнопка не связана. Сначала свяжите эту кнопку с контейнером: правая кнопка мыши, затем выберите контейнер.</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Es müssen erst Container hinzugefügt werden um dieses Control damit zu verknüpfen.</source>
        <translation>Сначала нужно добавить контейнеры, чтобы связать с ними этот элемент.</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Keine Controls vom Typ Popup Container vorhanden!</source>
        <translation>Нет элементов типа «контейнер всплывающего окна»!</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Popup Einfach</source>
        <translation>Всплывающее окно, одно</translation>
    </message>
    <message>
        <source>Popup Mehrfach</source>
        <translation>Всплывающее окно, несколько</translation>
    </message>
    <message>
        <source>Popup zentrieren</source>
        <translation>Центрировать окно</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Ширина рамки</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Seite: %1</source>
        <translation>Страница: %1</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Verknüpfung</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>По центру</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Container</name>
    <message>
        <source>Aufruf</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
</context>
</TS>
