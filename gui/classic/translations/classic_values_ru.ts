<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Dlg_Keyboard</name>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Клавиатура</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Analoganzeige</name>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Linie Farbe</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Zeiger</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Linie Stärke</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße Kreis</source>
        <translation>Коэффициент шрифта шкалы</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße Text</source>
        <translation>Коэффициент шрифта текста</translation>
    </message>
    <message>
        <source>0-360 Grad</source>
        <translation>0-360 градусов</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Edit</name>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Обратная связь значения</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Breite Text</source>
        <translation>Ширина текста</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Показывать текст</translation>
    </message>
    <message>
        <source>Buttons anzeigen</source>
        <translation>Показывать кнопки</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Hintergrund innen</source>
        <translation>Внутренний фон</translation>
    </message>
    <message>
        <source>Schrift außen</source>
        <translation>Цвет внешнего шрифта</translation>
    </message>
    <message>
        <source>Schrift innen</source>
        <translation>Цвет внутреннего шрифта</translation>
    </message>
    <message>
        <source>Keine Variable verknüpft!</source>
        <translation>Переменная не привязана!</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Fuellstand</name>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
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
        <source>Vordergrund</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Progress_Base</name>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Показывать значение</translation>
    </message>
    <message>
        <source>Richtung umkehren</source>
        <translation>Обратное направление</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Фон вкл.</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Фон выкл.</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Slider_Base</name>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Обратная связь значения</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Überschrift anzeigen</source>
        <translation>Показывать заголовок</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Показывать значение</translation>
    </message>
    <message>
        <source>Richtung umkehren</source>
        <translation>Обратное направление</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Ширина рамки</translation>
    </message>
    <message>
        <source>Hintergrund gesamt</source>
        <translation>Общий фон</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Фон вкл.</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Фон выкл.</translation>
    </message>
    <message>
        <source>Schieberegler</source>
        <translation>Ползунок</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Icon links</source>
        <translation>Значок слева</translation>
    </message>
    <message>
        <source>Icon rechts</source>
        <translation>Значок справа</translation>
    </message>
</context>
</TS>
