<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_IP_Cam</name>
    <message>
        <source>IP Kamera</source>
        <translation>IP camera</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>New / Add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Link zur Grafik</source>
        <translation>Link to the picture</translation>
    </message>
    <message>
        <source>Benutzername (optional)</source>
        <translation>User name (optional)</translation>
    </message>
    <message>
        <source>Passwort (optional)</source>
        <translation>Password (optional)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warte auf Daten...</source>
        <translation>Waiting for data...</translation>
    </message>
    <message>
        <source>Kamera: %1</source>
        <translation>Camera: %1</translation>
    </message>
</context>
</TS>
