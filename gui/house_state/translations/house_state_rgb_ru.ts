<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Rgb</name>
    <message>
        <source>Ablauf Start</source>
        <translation>Запуск последовательности</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Количество цветов</translation>
    </message>
    <message>
        <source>Automatik</source>
        <translation>Автоматика</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Control nicht mit Logik verknüpft. Rechte Maustaste - RGB Logik auswählen um zu verknüpfen.</source>
        <translation>Элемент не связан с логикой. Правая кнопка мыши - выберите логику RGB для связи.</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Farbe anzeigen</source>
        <translation>Показывать цвет</translation>
    </message>
    <message>
        <source>Farbe laden</source>
        <translation>Загрузить цвет</translation>
    </message>
    <message>
        <source>Farbe speichern</source>
        <translation>Сохранить цвет</translation>
    </message>
    <message>
        <source>Farbnummer</source>
        <translation>Номер цвета</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ RGB vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логик типа RGB. Сначала создайте логики типа RGBW, затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Schalter Aus</source>
        <translation>Выключатель выкл.</translation>
    </message>
    <message>
        <source>Schalter Ein</source>
        <translation>Выключатель вкл.</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Weißkanal</source>
        <translation>Белый канал</translation>
    </message>
    <message>
        <source>Zeit Farbe</source>
        <translation>Время цвета</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Rgb_Popup_Options</name>
    <message>
        <source>Auswahl Farbe</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Programm start</source>
        <translation>Запустить программу</translation>
    </message>
    <message>
        <source>Programm stop</source>
        <translation>Остановить программу</translation>
    </message>
    <message>
        <source>Zeit Übergang</source>
        <translation>Время перехода</translation>
    </message>
</context>
</TS>
