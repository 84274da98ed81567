<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus</name>
    <message>
        <source>Abwesend_KZ</source>
        <translation>Нет дома (кратко)</translation>
    </message>
    <message>
        <source>Abwesend_LZ</source>
        <translation>Нет дома (долго)</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Дома</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Присутствие</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Серые</translation>
    </message>
    <message>
        <source>Hausstatus_Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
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
        <source>Icon Abstand</source>
        <translation>Отступ значков</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Состояние дома». Сначала создайте логические блоки типа «Состояние дома», затем свяжите их с элементами управления.</translation>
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
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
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
        <source>Weiß</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>Zeit_Nacht</source>
        <translation>Время ночи</translation>
    </message>
    <message>
        <source>Zeit_Sonnenaufgang</source>
        <translation>Время восхода</translation>
    </message>
    <message>
        <source>Zeit_Sonnenuntergang</source>
        <translation>Время заката</translation>
    </message>
    <message>
        <source>Zeit_Tag</source>
        <translation>Время дня</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Rollo</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Fortschritt Hintergrund</source>
        <translation>Фон индикатора</translation>
    </message>
    <message>
        <source>Fortschritt Vordergrund</source>
        <translation>Цвет индикатора</translation>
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
        <source>Höhe Wert</source>
        <translation>Значение высоты</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Обратная связь высоты</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Rollo vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Rollo an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Состояние дома: жалюзи». Сначала создайте такие логические блоки, затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Короткое движение</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Значение ламелей</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Обратная связь ламелей</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Длинное движение</translation>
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
        <source>Zeit Popup</source>
        <translation>Время всплывающего окна</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status</name>
    <message>
        <source>Abwesend</source>
        <translation>Нет дома</translation>
    </message>
    <message>
        <source>Abwesend Langzeit</source>
        <translation>Долгое отсутствие</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Дома</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc</name>
    <message>
        <source>%1:%2 Uhr</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Abend</source>
        <translation>Вечер</translation>
    </message>
    <message>
        <source>Aktueller Helligkeitswert</source>
        <translation>Текущая яркость</translation>
    </message>
    <message>
        <source>Berechnung über Helligkeit</source>
        <translation>Расчёт по яркости</translation>
    </message>
    <message>
        <source>Berechnung über Sonnenstand</source>
        <translation>Расчёт по положению солнца</translation>
    </message>
    <message>
        <source>Berechnung über Zeit</source>
        <translation>Расчёт по времени</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Сумерки</translation>
    </message>
    <message>
        <source>Morgen</source>
        <translation>Утро</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation>Восход</translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation>Закат</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Tag / Nacht /Dämmerung</source>
        <translation>День / Ночь /Сумерки</translation>
    </message>
</context>
</TS>
