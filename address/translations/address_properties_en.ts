<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Address_Properties_Group</name>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eigenschaften Hauptgruppe</source>
        <translation>Main group properties</translation>
    </message>
    <message>
        <source>Eigenschaften Mittelgruppe</source>
        <translation>Middle group properties</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Address_Properties_UG</name>
    <message>
        <source>Eigenschaften Untergruppe</source>
        <translation>Sub group properties</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>KNX Optionen</source>
        <translation>KNX options</translation>
    </message>
    <message>
        <source>Lesen bei Init</source>
        <translation>Read at start</translation>
    </message>
    <message>
        <source>Zyklisch lesen</source>
        <translation>Read cyclically</translation>
    </message>
    <message>
        <source>Leseanfragen vom Bus beantworten</source>
        <translation>Answer read requests from the bus</translation>
    </message>
    <message>
        <source>Mithöradressen:</source>
        <translation>Listening addresses:</translation>
    </message>
    <message>
        <source>Info: Adressen via Drag &amp; Drop in Fenster links ziehen</source>
        <translation>Info: drag addresses into the list on the left</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konstante (#123)</source>
        <translation>Constant (#123)</translation>
    </message>
    <message>
        <source>Adresse: %1/%2</source>
        <translation>Address: %1/%2</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Address_Add</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Main group</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Middle group</translation>
    </message>
    <message>
        <source>Untergruppe</source>
        <translation>Sub group</translation>
    </message>
    <message>
        <source>Hauptgruppe/Mittelgruppe</source>
        <translation>Main group/middle group</translation>
    </message>
    <message>
        <source>HG/MG/Untergruppe</source>
        <translation>Main/middle/sub group</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe (%1)</source>
        <translation>New main group (%1)</translation>
    </message>
    <message>
        <source>Neue Mittelgruppe (%1/%2)</source>
        <translation>New middle group (%1/%2)</translation>
    </message>
    <message>
        <source>Neue Untergruppe (%1/%2/%3)</source>
        <translation>New sub group (%1/%2/%3)</translation>
    </message>
</context>
</TS>
