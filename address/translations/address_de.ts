<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>EIS %1</source>
        <translation>EIS %1</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Lesen Init</source>
        <translation>Lesen Init</translation>
    </message>
    <message>
        <source>Lesen zyklisch</source>
        <translation>Lesen zyklisch</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Mithöradressen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
</TS>
