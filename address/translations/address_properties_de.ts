<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Address_Properties_Group</name>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Eigenschaften Hauptgruppe</source>
        <translation>Eigenschaften Hauptgruppe</translation>
    </message>
    <message>
        <source>Eigenschaften Mittelgruppe</source>
        <translation>Eigenschaften Mittelgruppe</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Address_Properties_UG</name>
    <message>
        <source>Eigenschaften Untergruppe</source>
        <translation>Eigenschaften Untergruppe</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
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
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>KNX Optionen</source>
        <translation>KNX Optionen</translation>
    </message>
    <message>
        <source>Lesen bei Init</source>
        <translation>Lesen bei Init</translation>
    </message>
    <message>
        <source>Zyklisch lesen</source>
        <translation>Zyklisch lesen</translation>
    </message>
    <message>
        <source>Leseanfragen vom Bus beantworten</source>
        <translation>Leseanfragen vom Bus beantworten</translation>
    </message>
    <message>
        <source>Mithöradressen:</source>
        <translation>Mithöradressen:</translation>
    </message>
    <message>
        <source>Info: Adressen via Drag &amp; Drop in Fenster links ziehen</source>
        <translation>Info: Adressen via Drag &amp; Drop in Fenster links ziehen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Konstante (#123)</source>
        <translation>Konstante (#123)</translation>
    </message>
    <message>
        <source>Adresse: %1/%2</source>
        <translation>Adresse: %1/%2</translation>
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
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Hauptgruppe</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Mittelgruppe</translation>
    </message>
    <message>
        <source>Untergruppe</source>
        <translation>Untergruppe</translation>
    </message>
    <message>
        <source>Hauptgruppe/Mittelgruppe</source>
        <translation>Hauptgruppe/Mittelgruppe</translation>
    </message>
    <message>
        <source>HG/MG/Untergruppe</source>
        <translation>HG/MG/Untergruppe</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe (%1)</source>
        <translation>Neue Hauptgruppe (%1)</translation>
    </message>
    <message>
        <source>Neue Mittelgruppe (%1/%2)</source>
        <translation>Neue Mittelgruppe (%1/%2)</translation>
    </message>
    <message>
        <source>Neue Untergruppe (%1/%2/%3)</source>
        <translation>Neue Untergruppe (%1/%2/%3)</translation>
    </message>
</context>
</TS>
