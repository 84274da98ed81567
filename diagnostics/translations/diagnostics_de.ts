<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag</name>
    <message>
        <source>Telegramme</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>CAN Protokoll</source>
        <translation>CAN Protokoll</translation>
    </message>
    <message>
        <source>KNX Protokoll</source>
        <translation>KNX Protokoll</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>M-BUS</source>
        <translation>M-BUS</translation>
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
        <translation>Typ</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Zeile kopieren</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Alles kopieren</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Spalten ausrichten</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Automatisch scrollen</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Raw</name>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Spalten ausrichten</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Automatisch scrollen</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_CAN_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_KNX_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Länge Tgm</source>
        <translation>Länge Tgm</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Länge Daten</source>
        <translation>Länge Daten</translation>
    </message>
    <message>
        <source>Daten Hex</source>
        <translation>Daten Hex</translation>
    </message>
    <message>
        <source>Telegramm Hex</source>
        <translation>Telegramm Hex</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Adam</name>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Tgm</name>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Spalten ausrichten</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Quelladresse</source>
        <translation>Quelladresse</translation>
    </message>
    <message>
        <source>Zieladresse</source>
        <translation>Zieladresse</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Daten Hex</source>
        <translation>Daten Hex</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Datentyp</translation>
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
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Mithöradressen</translation>
    </message>
    <message>
        <source>Filter: Variablen aus dem Variablenfenster in dieses Fenster ziehen</source>
        <translation>Filter: Variablen aus dem Variablenfenster in dieses Fenster ziehen</translation>
    </message>
    <message>
        <source>Alle Ein</source>
        <translation>Alle Ein</translation>
    </message>
    <message>
        <source>Alle Aus</source>
        <translation>Alle Aus</translation>
    </message>
    <message>
        <source>Zeile kopieren</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Alles kopieren</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Alles löschen</translation>
    </message>
</context>
</TS>
