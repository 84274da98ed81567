<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_LOGIC_Properties_Addr</name>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Verbindung suchen</source>
        <translation>Verbindung suchen</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Logic_Properties_Page</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Eigenschaften Seite</source>
        <translation>Eigenschaften Seite</translation>
    </message>
    <message>
        <source>Min. Größe Logiken in Zeichen</source>
        <translation>Min. Größe Logiken in Zeichen</translation>
    </message>
    <message>
        <source>Name Seite</source>
        <translation>Name Seite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Verzögert aktivieren</source>
        <translation>Verzögert aktivieren</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Logic_Select_Page</name>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
</context>
</TS>
