<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Rollo_Base</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>RM Vordergrund</source>
        <translation>Передний план ОС</translation>
    </message>
    <message>
        <source>RM Hintergrund</source>
        <translation>Фон ОС</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид отображения</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Компактно</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Zeit KZ ms</source>
        <translation>Время короткого нажатия, мс</translation>
    </message>
    <message>
        <source>Lamelle +/-</source>
        <translation>Ламели +/-</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Управление</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Rollo</name>
    <message>
        <source>Kurzer Tastendruck</source>
        <translation>Короткое нажатие</translation>
    </message>
    <message>
        <source>Langer Tastendruck</source>
        <translation>Длинное нажатие</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Значение высоты</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Обратная связь высоты</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Raffstor</name>
    <message>
        <source>Kurzer Tastendruck</source>
        <translation>Короткое нажатие</translation>
    </message>
    <message>
        <source>Langer Tastendruck</source>
        <translation>Длинное нажатие</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Значение высоты</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Обратная связь высоты</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Значение ламелей</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Обратная связь ламелей</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Dimmer</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>RM Vordergrund</source>
        <translation>Передний план ОС</translation>
    </message>
    <message>
        <source>RM Hintergrund</source>
        <translation>Фон ОС</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид отображения</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Компактно</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Schritt +/- Anzeige</source>
        <translation>Шаг +/- на плитке</translation>
    </message>
    <message>
        <source>Schritt +/- Popup</source>
        <translation>Шаг +/- во всплывающем окне</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Обратная связь значения</translation>
    </message>
</context>
</TS>
