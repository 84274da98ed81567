<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_Label_Var_Text</name>
    <message>
        <source>Rahmenbreite</source>
        <translation>Ширина рамки</translation>
    </message>
    <message>
        <source>Text undefiniert</source>
        <translation>Текст при неизвестном значении</translation>
    </message>
    <message>
        <source>Hintergrund Standard</source>
        <translation>Фон по умолчанию</translation>
    </message>
    <message>
        <source>Schrift/Linie Standard</source>
        <translation>Текст/линия по умолчанию</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Text/Status</source>
        <translation>Текст/состояние</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Rahmen außen</source>
        <translation>Внешняя рамка</translation>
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
        <source>Grafik</source>
        <translation>Изображение</translation>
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
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_OnOff</name>
    <message>
        <source>Text AUS</source>
        <translation>Текст ВЫКЛ</translation>
    </message>
    <message>
        <source>Text EIN</source>
        <translation>Текст ВКЛ</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Ширина рамки</translation>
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
        <source>Grafik AUS</source>
        <translation>Изображение ВЫКЛ</translation>
    </message>
    <message>
        <source>Grafik EIN</source>
        <translation>Изображение ВКЛ</translation>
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
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>UpdateOk</source>
        <translation>UpdateOk</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Grafik/Status</source>
        <translation>Изображение/состояние</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Form</name>
    <message>
        <source>Form</source>
        <translation>Фигура</translation>
    </message>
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
        <source>Wert ein</source>
        <translation>Значение вкл.</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Значение выкл.</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Показывать текст</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Скругление</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Фон выкл.</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Фон вкл.</translation>
    </message>
    <message>
        <source>Linie aus</source>
        <translation>Линия выкл.</translation>
    </message>
    <message>
        <source>Linie ein</source>
        <translation>Линия вкл.</translation>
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
        <source>Linie horizontal</source>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>Linie vertikal</source>
        <translation>Вертикальная линия</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Dreieck/Kreis</source>
        <translation>Треугольник в круге</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Значение (обратная связь)</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
</context>
<context>
    <name>ZT_Classic_Placement</name>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Посередине</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Снизу</translation>
    </message>
</context>
</TS>
