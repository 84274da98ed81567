<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_KNX</name>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Physikalische Adresse</source>
        <translation>Physikalische Adresse</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Telegrammbegrenzung</translation>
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
        <translation>(Standard 10)</translation>
    </message>
    <message>
        <source>Zyklisch lesen</source>
        <translation>Zyklisch lesen</translation>
    </message>
    <message>
        <source>Interne Adresse wenn Hauptgruppe größer</source>
        <translation>Interne Adresse wenn Hauptgruppe größer</translation>
    </message>
    <message>
        <source>(Standard 31)</source>
        <translation>(Standard 31)</translation>
    </message>
    <message>
        <source>KNX Schnittstelle Onboard</source>
        <translation>KNX Schnittstelle Onboard</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Bezeichnung Schnittstelle</source>
        <translation>Bezeichnung Schnittstelle</translation>
    </message>
    <message>
        <source>IP Gateway</source>
        <translation>IP Gateway</translation>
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
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU Onboard</translation>
    </message>
    <message>
        <source>tarnovalis CPU KNX-Stick</source>
        <translation>tarnovalis CPU KNX-Stick</translation>
    </message>
    <message>
        <source>tarnovalis KNXD Gateway</source>
        <translation>tarnovalis KNXD Gateway</translation>
    </message>
    <message>
        <source>tarnovalis IP Gateway</source>
        <translation>tarnovalis IP Gateway</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Kein Routing</source>
        <translation>Kein Routing</translation>
    </message>
    <message>
        <source>Routing zwischen IP Gateways</source>
        <translation>Routing zwischen IP Gateways</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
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
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Geräte neu laden</source>
        <translation>Geräte neu laden</translation>
    </message>
    <message>
        <source>Typ (MG)</source>
        <translation>Typ (MG)</translation>
    </message>
    <message>
        <source>ID (UG)</source>
        <translation>ID (UG)</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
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
        <translation>Wert aktuell</translation>
    </message>
    <message>
        <source>lade...</source>
        <translation>lade...</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Keine 1-Wire Geräte gefunden. Hinweis: Nach Anschluss neuer Geräte kann es bis zu 2 Minuten dauern bis diese erkannt werden.</source>
        <translation>Keine 1-Wire Geräte gefunden. Hinweis: Nach Anschluss neuer Geräte kann es bis zu 2 Minuten dauern bis diese erkannt werden.</translation>
    </message>
    <message>
        <source>Gerät bereits vorhanden.</source>
        <translation>Gerät bereits vorhanden.</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Variablen generieren</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variablen erfolgreich generiert</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Alle Variablen neu genrieren</translation>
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
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Bussystem</source>
        <translation>Bussystem</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Telegrammbegrenzung</translation>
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
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Telegrammbegrenzung</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Knotennummer</source>
        <translation>Knotennummer</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Variablen generieren</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert.</source>
        <translation>Variablen erfolgreich generiert.</translation>
    </message>
</context>
</TS>
