<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Raumregler</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Fensterkontakt (1=Offen)</source>
        <translation>Оконный контакт (1=открыт)</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Heizen/Kühlen(1=Heizen)</source>
        <translation>Нагрев/охлаждение (1=нагрев)</translation>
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
        <source>Info Status</source>
        <translation>Информационный статус</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Raumregler vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Raumregler an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Состояние дома: регулятор помещения». Сначала создайте логические блоки этого типа, чтобы связать их с элементами управления.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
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
        <source>Raumtemperatur*</source>
        <translation>Температура помещения*</translation>
    </message>
    <message>
        <source>Regler Extern Betriebsart</source>
        <translation>Режим внешнего регулятора</translation>
    </message>
    <message>
        <source>Regler Extern Sollwert</source>
        <translation>Уставка внешнего регулятора</translation>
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
        <source>Schrittweite</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Коэффициент уставки</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Уставка комфорт*</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Ventil Heizen</source>
        <translation>Клапан нагрева</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Клапан нагрева+охлаждения</translation>
    </message>
    <message>
        <source>Ventil Kuehlen</source>
        <translation>Клапан охлаждения</translation>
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
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Raumregler_KNX</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Режим работы*</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Fensterkontakt RM</source>
        <translation>Обратная связь оконного контакта</translation>
    </message>
    <message>
        <source>Freigabe heizen RM</source>
        <translation>Обратная связь разрешения нагрева</translation>
    </message>
    <message>
        <source>Freigabe kühlen RM</source>
        <translation>Обратная связь разрешения охлаждения</translation>
    </message>
    <message>
        <source>Heiz/Kühlbetrieb RM</source>
        <translation>Обратная связь режима нагрев/охлаждение</translation>
    </message>
    <message>
        <source>Heizen Stellgröße RM</source>
        <translation>Обратная связь выхода нагрева</translation>
    </message>
    <message>
        <source>Heizen+Kühlen Stellgröße RM</source>
        <translation>Обратная связь выхода нагрева+охлаждения</translation>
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
        <source>Kühlen Stellgröße RM</source>
        <translation>Обратная связь выхода охлаждения</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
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
        <source>Raum Istwert*</source>
        <translation>Фактическая температура помещения*</translation>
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
        <source>Schrittweite</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Коэффициент уставки</translation>
    </message>
    <message>
        <source>Soll Frost*</source>
        <translation>Уставка защита от замерзания*</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Уставка комфорт*</translation>
    </message>
    <message>
        <source>Soll Nacht*</source>
        <translation>Уставка ночь*</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Смещение уставки</translation>
    </message>
    <message>
        <source>Soll RM</source>
        <translation>Обратная связь уставки</translation>
    </message>
    <message>
        <source>Soll Standby*</source>
        <translation>Уставка ожидание*</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Заголовок</translation>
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
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
</TS>
