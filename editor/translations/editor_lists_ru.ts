<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Dlg_GUI_New_Control</name>
    <message>
        <source>Neues Element</source>
        <translation>Новый элемент</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Smartphone optimiert dunkel</source>
        <translation>Для смартфона, тёмные</translation>
    </message>
    <message>
        <source>Smartphone optimiert Hausstatus</source>
        <translation>Для смартфона, состояние дома</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Индикация</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Управление</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_LOGIC_New_Control</name>
    <message>
        <source>Neues Bedienelement</source>
        <translation>Новый блок</translation>
    </message>
    <message>
        <source>Heizungssteuerung</source>
        <translation>Управление отоплением</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Bitlogiken</source>
        <translation>Битовая логика</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Управление ходом программы</translation>
    </message>
    <message>
        <source>Zeiten</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Berechnungen</source>
        <translation>Вычисления</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Компараторы</translation>
    </message>
    <message>
        <source>Regelung/Heizung</source>
        <translation>Регулирование/отопление</translation>
    </message>
    <message>
        <source>Meldesystem</source>
        <translation>Система сигнализации</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Funktionen/Geräte</source>
        <translation>Функции/устройства</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Diese Logiken können mit Bedienelementen in der Visualisierung Design Hell verknüpft werden.</source>
        <translation>Эти блоки можно связать с элементами визуализации в оформлении «Светлое».</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Gui_Select_Control</name>
    <message>
        <source>Auswahl</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reihenfolge. Bedienelement nach oben verschieben</source>
        <translation>Порядок. Переместить элемент вверх</translation>
    </message>
    <message>
        <source>Reihenfolge. Bedienelement nach unten verschieben</source>
        <translation>Порядок. Переместить элемент вниз</translation>
    </message>
</context>
</TS>
