<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Adressen</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>Variable wirklich löschen?</source>
        <translation>Действительно удалить переменную?</translation>
    </message>
    <message>
        <source>Höchstens 16 Mithöradressen je Adresse.</source>
        <translation>Не более 16 адресов прослушивания на адрес.</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Отправить значение</translation>
    </message>
    <message>
        <source>Wert lesen</source>
        <translation>Прочитать значение</translation>
    </message>
    <message>
        <source>Wert kopieren</source>
        <translation>Копировать значение</translation>
    </message>
    <message>
        <source>Mittelgruppe hinzufügen</source>
        <translation>Добавить среднюю группу</translation>
    </message>
    <message>
        <source>Untergruppe hinzufügen</source>
        <translation>Добавить подгруппу</translation>
    </message>
    <message>
        <source>Adressen kopieren</source>
        <translation>Копировать адреса</translation>
    </message>
    <message>
        <source>Als Mithöradressen einfügen</source>
        <translation>Вставить как адреса прослушивания</translation>
    </message>
    <message>
        <source>Adresse Löschen</source>
        <translation>Удалить адрес</translation>
    </message>
    <message>
        <source>Mithöradressen Löschen</source>
        <translation>Удалить адреса прослушивания</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe</source>
        <translation>Новая главная группа</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Импорт/экспорт</translation>
    </message>
    <message>
        <source>Adressen importieren (ESF)</source>
        <translation>Импорт адресов (ESF)</translation>
    </message>
    <message>
        <source>Adressen importieren (ZTA)</source>
        <translation>Импорт адресов (ZTA)</translation>
    </message>
    <message>
        <source>Alle Adressen exportieren (ZTA)</source>
        <translation>Экспорт всех адресов (ZTA)</translation>
    </message>
    <message>
        <source>Ausgewählte Adressen exportieren (ZTA)</source>
        <translation>Экспорт выбранных адресов (ZTA)</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe, Adressen importieren und exportieren</source>
        <translation>Новая главная группа, импорт и экспорт адресов</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Удалить выбранное</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Address_Drop_Label</name>
    <message>
        <source>Variablen via Drag &amp; Drop vom Adressfenster in dieses Fenster ziehen</source>
        <translation>Перетащите переменные из окна адресов в это поле</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_SendValue</name>
    <message>
        <source>Wert senden</source>
        <translation>Отправить значение</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Целое</translation>
    </message>
    <message>
        <source>Fließkomma</source>
        <translation>С плавающей точкой</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ (U+%2) ist in Latin-1 nicht darstellbar.</source>
        <translation>Символ «%1» (U+%2) невозможно записать в Latin-1.</translation>
    </message>
</context>
</TS>
