<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Standardposition (Dezimalgrad)</source>
        <translation>Standardposition (Dezimalgrad)</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Breitengrad</translation>
    </message>
</context>
</TS>
