<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_Button_Exit</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_FlipSwitch</name>
    <message>
        <source>Wert Ein</source>
        <translation>Значение вкл</translation>
    </message>
    <message>
        <source>Wert Aus</source>
        <translation>Значение выкл</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Icon Aus</source>
        <translation>Значок выкл</translation>
    </message>
    <message>
        <source>Icon Ein</source>
        <translation>Значок вкл</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Button Ein</source>
        <translation>Кнопка вкл</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Schalten RM</source>
        <translation>Обратная связь переключения</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_Universal</name>
    <message>
        <source>Text aus</source>
        <translation>Текст выкл</translation>
    </message>
    <message>
        <source>Text ein</source>
        <translation>Текст вкл</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Фон выкл</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Фон вкл</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Цвет текста выкл</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Цвет текста вкл</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Значение выкл</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Значение вкл</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>Wertänderung
ignorieren</source>
        <translation>Игнорировать
изменения</translation>
    </message>
    <message>
        <source>Grafik aus</source>
        <translation>Картинка выкл</translation>
    </message>
    <message>
        <source>Grafik ein</source>
        <translation>Картинка вкл</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Пропорционально</translation>
    </message>
    <message>
        <source>Umschalten Toggeln</source>
        <translation>Переключать</translation>
    </message>
    <message>
        <source>Umschalten Ein/Aus Wert</source>
        <translation>Переключать значения вкл/выкл</translation>
    </message>
    <message>
        <source>Nur Ein Wert</source>
        <translation>Только значение вкл</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Кнопка без фиксации</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Адрес переключения</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Адрес обратной связи</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Button aus</source>
        <translation>Кнопка выкл.</translation>
    </message>
    <message>
        <source>Button ein</source>
        <translation>Кнопка вкл.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Label_Text</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Label_Value</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Wert rechts</source>
        <translation>Значение справа</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Wert: </source>
        <translation>Значение: </translation>
    </message>
</context>
</TS>
