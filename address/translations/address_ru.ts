<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>EIS %1</source>
        <translation>EIS %1</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Lesen Init</source>
        <translation>Чтение при запуске</translation>
    </message>
    <message>
        <source>Lesen zyklisch</source>
        <translation>Циклическое чтение</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Адреса прослушивания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
</TS>
