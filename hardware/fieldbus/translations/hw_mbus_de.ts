<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_MBus</name>
    <message>
        <source>M-BUS</source>
        <translation>M-BUS</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Neu / Hinzufügen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Über ID Suchen</source>
        <translation>Über ID Suchen</translation>
    </message>
    <message>
        <source>Alle Variablen neu generieren</source>
        <translation>Alle Variablen neu generieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID oder SER.NR</source>
        <translation>ID oder SER.NR</translation>
    </message>
    <message>
        <source>MG</source>
        <translation>MG</translation>
    </message>
    <message>
        <source>Abfrageintervall s</source>
        <translation>Abfrageintervall s</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Auslesung Anzahl</source>
        <translation>Auslesung Anzahl</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Primäradressierung</source>
        <translation>Primäradressierung</translation>
    </message>
    <message>
        <source>Sekundäradressierung</source>
        <translation>Sekundäradressierung</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Single Frame</translation>
    </message>
    <message>
        <source>Multi Frame</source>
        <translation>Multi Frame</translation>
    </message>
    <message>
        <source>Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Parity (stand. gerade)</source>
        <translation>Parity (stand. gerade)</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Variablen generieren</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variablen erfolgreich generiert</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_MBus_Data</name>
    <message>
        <source>M-BUS Daten</source>
        <translation>M-BUS Daten</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Neu / Hinzufügen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Daten auslesen</source>
        <translation>Daten auslesen</translation>
    </message>
    <message>
        <source>Gesendet</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Empfangen</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>300 Baud</source>
        <translation>300 Baud</translation>
    </message>
    <message>
        <source>600 Baud</source>
        <translation>600 Baud</translation>
    </message>
    <message>
        <source>1.200 Baud</source>
        <translation>1.200 Baud</translation>
    </message>
    <message>
        <source>2.400 Baud</source>
        <translation>2.400 Baud</translation>
    </message>
    <message>
        <source>4.800 Baud</source>
        <translation>4.800 Baud</translation>
    </message>
    <message>
        <source>9.600 Baud</source>
        <translation>9.600 Baud</translation>
    </message>
    <message>
        <source>Aktueller Wert</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Maximum Wert</source>
        <translation>Maximum Wert</translation>
    </message>
    <message>
        <source>Minimum Wert</source>
        <translation>Minimum Wert</translation>
    </message>
    <message>
        <source>Wert während Fehler Status</source>
        <translation>Wert während Fehler Status</translation>
    </message>
    <message>
        <source>Name: %1, ID: %2</source>
        <translation>Name: %1, ID: %2</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Primäradresse programmieren</source>
        <translation>Primäradresse programmieren</translation>
    </message>
    <message>
        <source>Baudrate programmieren</source>
        <translation>Baudrate programmieren</translation>
    </message>
    <message>
        <source>Aktuelle Primäradresse</source>
        <translation>Aktuelle Primäradresse</translation>
    </message>
    <message>
        <source>Neue Primäradresse</source>
        <translation>Neue Primäradresse</translation>
    </message>
    <message>
        <source>Auswahl Baudrate</source>
        <translation>Auswahl Baudrate</translation>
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
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>DIV</source>
        <translation>DIV</translation>
    </message>
    <message>
        <source>DIVE</source>
        <translation>DIVE</translation>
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
        <translation>M-Bus Geräte suchen</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Parity (stand. gerade)</source>
        <translation>Parity (stand. gerade)</translation>
    </message>
    <message>
        <source>SUCHE BEENDET</source>
        <translation>SUCHE BEENDET</translation>
    </message>
</context>
</TS>
