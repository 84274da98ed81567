<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_MBus</name>
    <message>
        <source>M-BUS</source>
        <translation>M-BUS</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>New / add</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Über ID Suchen</source>
        <translation>Search by ID</translation>
    </message>
    <message>
        <source>Alle Variablen neu generieren</source>
        <translation>Generate all variables anew</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID oder SER.NR</source>
        <translation>ID or serial no.</translation>
    </message>
    <message>
        <source>MG</source>
        <translation>MG</translation>
    </message>
    <message>
        <source>Abfrageintervall s</source>
        <translation>Polling interval s</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Auslesung Anzahl</source>
        <translation>Read-out frames</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Primäradressierung</source>
        <translation>Primary addressing</translation>
    </message>
    <message>
        <source>Sekundäradressierung</source>
        <translation>Secondary addressing</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Single frame</translation>
    </message>
    <message>
        <source>Multi Frame</source>
        <translation>Multi frame</translation>
    </message>
    <message>
        <source>Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Really delete the element? This cannot be undone.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Parity (stand. gerade)</source>
        <translation>Parity (default even)</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Generate variables</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variables generated successfully</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>This deletes the variables of the existing modules. Continue?</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_MBus_Data</name>
    <message>
        <source>M-BUS Daten</source>
        <translation>M-BUS data</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>New / add</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Daten auslesen</source>
        <translation>Read data</translation>
    </message>
    <message>
        <source>Gesendet</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Empfangen</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>300 Baud</source>
        <translation>300 baud</translation>
    </message>
    <message>
        <source>600 Baud</source>
        <translation>600 baud</translation>
    </message>
    <message>
        <source>1.200 Baud</source>
        <translation>1,200 baud</translation>
    </message>
    <message>
        <source>2.400 Baud</source>
        <translation>2,400 baud</translation>
    </message>
    <message>
        <source>4.800 Baud</source>
        <translation>4,800 baud</translation>
    </message>
    <message>
        <source>9.600 Baud</source>
        <translation>9,600 baud</translation>
    </message>
    <message>
        <source>Aktueller Wert</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Maximum Wert</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>Minimum Wert</source>
        <translation>Minimum value</translation>
    </message>
    <message>
        <source>Wert während Fehler Status</source>
        <translation>Value during error state</translation>
    </message>
    <message>
        <source>Name: %1, ID: %2</source>
        <translation>Name: %1, ID: %2</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Primäradresse programmieren</source>
        <translation>Program primary address</translation>
    </message>
    <message>
        <source>Baudrate programmieren</source>
        <translation>Program baud rate</translation>
    </message>
    <message>
        <source>Aktuelle Primäradresse</source>
        <translation>Current primary address</translation>
    </message>
    <message>
        <source>Neue Primäradresse</source>
        <translation>New primary address</translation>
    </message>
    <message>
        <source>Auswahl Baudrate</source>
        <translation>Choose baud rate</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>DIV</source>
        <translation>DIF</translation>
    </message>
    <message>
        <source>DIVE</source>
        <translation>DIFE</translation>
    </message>
    <message>
        <source>VIF</source>
        <translation>VIF</translation>
    </message>
    <message>
        <source>VIFE</source>
        <translation>VIFE</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_MBus_Search</name>
    <message>
        <source>M-Bus Geräte suchen</source>
        <translation>Search M-Bus devices</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Parity (stand. gerade)</source>
        <translation>Parity (default even)</translation>
    </message>
    <message>
        <source>SUCHE BEENDET</source>
        <translation>SEARCH FINISHED</translation>
    </message>
</context>
</TS>
