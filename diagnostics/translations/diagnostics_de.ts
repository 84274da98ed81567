<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag</name>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Meldungen</translation>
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
</TS>
