<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Standardposition (Dezimalgrad)</source>
        <translation>Позиция по умолчанию (десятичные градусы)</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Широта</translation>
    </message>
</context>
</TS>
