<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Address_Properties_Group</name>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Eigenschaften Hauptgruppe</source>
        <translation>Свойства главной группы</translation>
    </message>
    <message>
        <source>Eigenschaften Mittelgruppe</source>
        <translation>Свойства средней группы</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Address_Properties_UG</name>
    <message>
        <source>Eigenschaften Untergruppe</source>
        <translation>Свойства подгруппы</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Переменная</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Со знаком</translation>
    </message>
    <message>
        <source>KNX Optionen</source>
        <translation>Параметры KNX</translation>
    </message>
    <message>
        <source>Lesen bei Init</source>
        <translation>Читать при запуске</translation>
    </message>
    <message>
        <source>Zyklisch lesen</source>
        <translation>Читать циклически</translation>
    </message>
    <message>
        <source>Leseanfragen vom Bus beantworten</source>
        <translation>Отвечать на запросы чтения с шины</translation>
    </message>
    <message>
        <source>Mithöradressen:</source>
        <translation>Адреса прослушивания:</translation>
    </message>
    <message>
        <source>Info: Adressen via Drag &amp; Drop in Fenster links ziehen</source>
        <translation>Совет: перетащите адреса в список слева</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konstante (#123)</source>
        <translation>Константа (#123)</translation>
    </message>
    <message>
        <source>Adresse: %1/%2</source>
        <translation>Адрес: %1/%2</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Address_Add</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Главная группа</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Средняя группа</translation>
    </message>
    <message>
        <source>Untergruppe</source>
        <translation>Подгруппа</translation>
    </message>
    <message>
        <source>Hauptgruppe/Mittelgruppe</source>
        <translation>Главная группа/средняя группа</translation>
    </message>
    <message>
        <source>HG/MG/Untergruppe</source>
        <translation>Главная/средняя/подгруппа</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe (%1)</source>
        <translation>Новая главная группа (%1)</translation>
    </message>
    <message>
        <source>Neue Mittelgruppe (%1/%2)</source>
        <translation>Новая средняя группа (%1/%2)</translation>
    </message>
    <message>
        <source>Neue Untergruppe (%1/%2/%3)</source>
        <translation>Новая подгруппа (%1/%2/%3)</translation>
    </message>
</context>
</TS>
