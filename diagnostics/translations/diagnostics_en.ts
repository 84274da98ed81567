<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag</name>
    <message>
        <source>Telegramme</source>
        <translation>Telegrams</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>CAN Protokoll</source>
        <translation>CAN log</translation>
    </message>
    <message>
        <source>KNX Protokoll</source>
        <translation>KNX log</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>M-BUS</source>
        <translation>M-Bus</translation>
    </message>
    <message>
        <source>DCON</source>
        <translation>DCON</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Trace</name>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Zeile kopieren</source>
        <translation>Copy row</translation>
    </message>
    <message>
        <source>Alles kopieren</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Fit columns</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Scroll automatically</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Raw</name>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Fit columns</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Scroll automatically</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_CAN_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_KNX_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Länge Tgm</source>
        <translation>Telegram length</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Länge Daten</source>
        <translation>Data length</translation>
    </message>
    <message>
        <source>Daten Hex</source>
        <translation>Data hex</translation>
    </message>
    <message>
        <source>Telegramm Hex</source>
        <translation>Telegram hex</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Adam</name>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Tgm</name>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Fit columns</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Scroll automatically</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Quelladresse</source>
        <translation>Source address</translation>
    </message>
    <message>
        <source>Zieladresse</source>
        <translation>Destination address</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Daten Hex</source>
        <translation>Data hex</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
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
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Listening addresses</translation>
    </message>
    <message>
        <source>Filter: Variablen aus dem Variablenfenster in dieses Fenster ziehen</source>
        <translation>Filter: drag variables from the variables window into this window</translation>
    </message>
    <message>
        <source>Alle Ein</source>
        <translation>All on</translation>
    </message>
    <message>
        <source>Alle Aus</source>
        <translation>All off</translation>
    </message>
    <message>
        <source>Zeile kopieren</source>
        <translation>Copy row</translation>
    </message>
    <message>
        <source>Alles kopieren</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Remove selection</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Remove all</translation>
    </message>
</context>
</TS>
