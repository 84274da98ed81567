<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>EIS %1</source>
        <translation>EIS %1</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Lesen Init</source>
        <translation>Read at start</translation>
    </message>
    <message>
        <source>Lesen zyklisch</source>
        <translation>Read cyclically</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Listening addresses</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
</TS>
