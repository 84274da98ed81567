<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_KNX</name>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Physikalische Adresse</source>
        <translation>Physical address</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Telegram limit</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>(Standard 10)</source>
        <translation>(default 10)</translation>
    </message>
    <message>
        <source>Zyklisch lesen</source>
        <translation>Cyclic reading</translation>
    </message>
    <message>
        <source>Interne Adresse wenn Hauptgruppe größer</source>
        <translation>Internal address if main group greater than</translation>
    </message>
    <message>
        <source>(Standard 31)</source>
        <translation>(default 31)</translation>
    </message>
    <message>
        <source>KNX Schnittstelle Onboard</source>
        <translation>KNX interface on board</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Bezeichnung Schnittstelle</source>
        <translation>Interface name</translation>
    </message>
    <message>
        <source>IP Gateway</source>
        <translation>IP gateway</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>New / add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU on board</translation>
    </message>
    <message>
        <source>tarnovalis CPU KNX-Stick</source>
        <translation>tarnovalis CPU KNX stick</translation>
    </message>
    <message>
        <source>tarnovalis KNXD Gateway</source>
        <translation>tarnovalis KNXD gateway</translation>
    </message>
    <message>
        <source>tarnovalis IP Gateway</source>
        <translation>tarnovalis IP gateway</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Kein Routing</source>
        <translation>No routing</translation>
    </message>
    <message>
        <source>Routing zwischen IP Gateways</source>
        <translation>Routing between IP gateways</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port (3671)</source>
        <translation>Port (3671)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Owfs</name>
    <message>
        <source>1-Wire</source>
        <translation>1-Wire</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Geräte neu laden</source>
        <translation>Reload devices</translation>
    </message>
    <message>
        <source>Typ (MG)</source>
        <translation>Type (MG)</translation>
    </message>
    <message>
        <source>ID (UG)</source>
        <translation>ID (SG)</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wert aktuell</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>lade...</source>
        <translation>loading...</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Keine 1-Wire Geräte gefunden. Hinweis: Nach Anschluss neuer Geräte kann es bis zu 2 Minuten dauern bis diese erkannt werden.</source>
        <translation>No 1-Wire devices found. Note: after new devices are connected it can take up to 2 minutes until they are detected.</translation>
    </message>
    <message>
        <source>Gerät bereits vorhanden.</source>
        <translation>Device already present.</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Generate variables</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>This deletes the variables of the existing modules. Continue?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variables generated successfully</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Generate all variables again</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Can_HMI</name>
    <message>
        <source>CAN HMI</source>
        <translation>CAN HMI</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Bussystem</source>
        <translation>Bus system</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Telegram limit</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Can_ZT</name>
    <message>
        <source>CANopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Telegram limit</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Knotennummer</source>
        <translation>Node number</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Generate variables</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert.</source>
        <translation>Variables generated successfully.</translation>
    </message>
</context>
</TS>
