<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_DMX</name>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neuer Adapter</source>
        <translation>Neuer Adapter</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Drag &amp; Drop Modus</source>
        <translation>Drag &amp; Drop Modus</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in die Anzeige ziehen:</source>
        <translation>Variablen via Drag &amp; Drop in die Anzeige ziehen:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kanäle neu nummerieren</source>
        <translation>Kanäle neu nummerieren</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Empfangen</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Beim Start initialisieren</source>
        <translation>Beim Start initialisieren</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Anfügen</source>
        <translation>Anfügen</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Überschreiben</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Einträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Neu nummerieren</source>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>Port (10001)</source>
        <translation>Port (10001)</translation>
    </message>
</context>
</TS>
