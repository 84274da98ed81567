<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Bottom_Search</name>
    <message>
        <source>Seite Name</source>
        <translation>Seite Name</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Adr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Spalten ausrichten</translation>
    </message>
    <message>
        <source>Ziehen Sie eine Adresse vom Variablenfenster in dieses Fenster um nach Adressen zu suchen</source>
        <translation>Ziehen Sie eine Adresse vom Variablenfenster in dieses Fenster um nach Adressen zu suchen</translation>
    </message>
    <message>
        <source>Ziehen Sie eine Adresse aus dem Adressfenster in die Tabelle um nach einer Adresse zu suchen.</source>
        <translation>Ziehen Sie eine Adresse aus dem Adressfenster in die Tabelle um nach einer Adresse zu suchen.</translation>
    </message>
    <message>
        <source>Keine Logiken mit ungültigen Adressen gefunden!</source>
        <translation>Keine Logiken mit ungültigen Adressen gefunden!</translation>
    </message>
    <message>
        <source>Keine Bedienelemente ungültigen Adressen gefunden!</source>
        <translation>Keine Bedienelemente ungültigen Adressen gefunden!</translation>
    </message>
    <message>
        <source>Keine Ausgänge mit doppelter Verwendung gefunden!</source>
        <translation>Keine Ausgänge mit doppelter Verwendung gefunden!</translation>
    </message>
</context>
</TS>
