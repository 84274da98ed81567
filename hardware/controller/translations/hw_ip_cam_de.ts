<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_IP_Cam</name>
    <message>
        <source>IP Kamera</source>
        <translation>IP Kamera</translation>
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
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Link zur Grafik</source>
        <translation>Link zur Grafik</translation>
    </message>
    <message>
        <source>Benutzername (optional)</source>
        <translation>Benutzername (optional)</translation>
    </message>
    <message>
        <source>Passwort (optional)</source>
        <translation>Passwort (optional)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warte auf Daten...</source>
        <translation>Warte auf Daten...</translation>
    </message>
    <message>
        <source>Kamera: %1</source>
        <translation>Kamera: %1</translation>
    </message>
</context>
</TS>
