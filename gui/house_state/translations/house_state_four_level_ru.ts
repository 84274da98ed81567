<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Gruppe Dimmen</source>
        <translation>Групповое диммирование</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>High_KZ</source>
        <translation>High_кратко</translation>
    </message>
    <message>
        <source>High_LED</source>
        <translation>High_LED</translation>
    </message>
    <message>
        <source>High_LZ</source>
        <translation>High_долго</translation>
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
        <source>Keine Logiken von Typ HMLO vorhanden. Legen Sie zuerst Logiken vom Typ HMLO an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Логические блоки типа HMLO отсутствуют. Сначала создайте логические блоки типа HMLO, затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Low_KZ</source>
        <translation>Low_кратко</translation>
    </message>
    <message>
        <source>Low_LED</source>
        <translation>Low_LED</translation>
    </message>
    <message>
        <source>Low_LZ</source>
        <translation>Low_долго</translation>
    </message>
    <message>
        <source>Middle_KZ</source>
        <translation>Middle_кратко</translation>
    </message>
    <message>
        <source>Middle_LED</source>
        <translation>Middle_LED</translation>
    </message>
    <message>
        <source>Middle_LZ</source>
        <translation>Middle_долго</translation>
    </message>
    <message>
        <source>Off_KZ</source>
        <translation>Off_кратко</translation>
    </message>
    <message>
        <source>Off_LED</source>
        <translation>Off_LED</translation>
    </message>
    <message>
        <source>Off_LZ</source>
        <translation>Off_долго</translation>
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
        <source>Speichern immer erlauben</source>
        <translation>Всегда разрешать сохранение</translation>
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
        <source>Zeit speichern</source>
        <translation>Время сохранения</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Gruppen H</source>
        <translation>Группы H</translation>
    </message>
    <message>
        <source>Gruppen L</source>
        <translation>Группы L</translation>
    </message>
    <message>
        <source>Gruppen M</source>
        <translation>Группы M</translation>
    </message>
    <message>
        <source>Gruppen O</source>
        <translation>Группы O</translation>
    </message>
    <message>
        <source>LED setzen</source>
        <translation>Установить LED</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen</name>
    <message>
        <source>Aus</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus</name>
    <message>
        <source>Aus</source>
        <translation>Выкл</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
