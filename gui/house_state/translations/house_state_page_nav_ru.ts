<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seite_Titel</name>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Icon Links</source>
        <translation>Значок слева</translation>
    </message>
    <message>
        <source>Icon Rechts</source>
        <translation>Значок справа</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Rücksprung auf Aufrufseite</source>
        <translation>Возврат на вызывающую страницу</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Целевая страница</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Отступ значка</translation>
    </message>
    <message>
        <source>Keine Benutzer vorhanden. Legen Sie unter Hardwarekonfiguration - Benutzer neue Benutezr an, oder deaktivieren Sie die Option &quot;Ziel Benutzerabhängig&quot;</source>
        <translation>Пользователи отсутствуют. Создайте пользователей в разделе «Конфигурация оборудования - Пользователи» или отключите опцию «Цель зависит от пользователя»</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Seite User</source>
        <translation>Страница пользователя</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Ziel Benutzerabhängig</source>
        <translation>Цель зависит от пользователя</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Целевая страница</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe</name>
    <message>
        <source>%1 Jalousie %2 oben</source>
        <translation>Жалюзи: %1, вверху: %2</translation>
    </message>
    <message>
        <source>%1 Jalousie %2 unten</source>
        <translation>Жалюзи: %1, внизу: %2</translation>
    </message>
    <message>
        <source>%1 Jalousien %2 oben</source>
        <translation>Жалюзи: %1, вверху: %2</translation>
    </message>
    <message>
        <source>%1 Jalousien %2 unten</source>
        <translation>Жалюзи: %1, внизу: %2</translation>
    </message>
    <message>
        <source>%1 Lichtgruppe %2 aus</source>
        <translation>Свет: %1, выкл.: %2</translation>
    </message>
    <message>
        <source>%1 Lichtgruppe %2 ein</source>
        <translation>Свет: %1, вкл.: %2</translation>
    </message>
    <message>
        <source>%1 Lichtgruppen %2 aus</source>
        <translation>Свет: %1, выкл.: %2</translation>
    </message>
    <message>
        <source>%1 Lichtgruppen %2 ein</source>
        <translation>Свет: %1, вкл.: %2</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Отображаемое значение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Licht+Rollo</source>
        <translation>Свет+жалюзи</translation>
    </message>
    <message>
        <source>Nur Licht</source>
        <translation>Только свет</translation>
    </message>
    <message>
        <source>Nur Rollo</source>
        <translation>Только жалюзи</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Показывать значение</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Время до всплывающего окна</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Целевая страница</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider</name>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Kreis Größe</source>
        <translation>Размер точки</translation>
    </message>
    <message>
        <source>Kreis aus</source>
        <translation>Точка выкл.</translation>
    </message>
    <message>
        <source>Kreis ein</source>
        <translation>Точка вкл.</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Seite Begin</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Seite End</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Seiten</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
</TS>
