<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Bottom_Search</name>
    <message>
        <source>Seite Name</source>
        <translation>Page name</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Adr.</source>
        <translation>Addr.</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Fit columns</translation>
    </message>
    <message>
        <source>Ziehen Sie eine Adresse vom Variablenfenster in dieses Fenster um nach Adressen zu suchen</source>
        <translation>Drag an address from the variables window into this window to search for addresses</translation>
    </message>
    <message>
        <source>Ziehen Sie eine Adresse aus dem Adressfenster in die Tabelle um nach einer Adresse zu suchen.</source>
        <translation>Drag an address from the address window into the table to search for an address.</translation>
    </message>
    <message>
        <source>Keine Logiken mit ungültigen Adressen gefunden!</source>
        <translation>No logic blocks with invalid addresses found!</translation>
    </message>
    <message>
        <source>Keine Bedienelemente ungültigen Adressen gefunden!</source>
        <translation>No controls with invalid addresses found!</translation>
    </message>
    <message>
        <source>Keine Ausgänge mit doppelter Verwendung gefunden!</source>
        <translation>No outputs used more than once found!</translation>
    </message>
</context>
</TS>
