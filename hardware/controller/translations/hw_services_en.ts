<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_AWSim</name>
    <message>
        <source>Anwesenheit</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Broadcast</name>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Filter senden Hauptgruppe</source>
        <translation>Send filter main group</translation>
    </message>
    <message>
        <source>Filter empfangen Hauptgruppe</source>
        <translation>Receive filter main group</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_ELSNER</name>
    <message>
        <source>ELSNER</source>
        <translation>ELSNER</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>ELSNER/ELTAKO/ABB Wetterstation</source>
        <translation>ELSNER/ELTAKO/ABB weather station</translation>
    </message>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Interface parameters</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Generate variables</translation>
    </message>
    <message>
        <source>Hauptgruppe bereits vorhanden, löschen und neu anlegen?</source>
        <translation>Main group already exists. Delete it and create it again?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variables generated successfully</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Host</name>
    <message>
        <source>Host</source>
        <translation>Host</translation>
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
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Passwort MD5</source>
        <translation>Password MD5</translation>
    </message>
    <message>
        <source>HG Filter In
(Trennzeichen &quot;;&quot;)</source>
        <translation>Main group filter in
(separator &quot;;&quot;)</translation>
    </message>
    <message>
        <source>HG Filter Out
(Trennzeichen &quot;;&quot;)</source>
        <translation>Main group filter out
(separator &quot;;&quot;)</translation>
    </message>
    <message>
        <source>HG Offset In
(0=AUS)</source>
        <translation>Main group offset in
(0=OFF)</translation>
    </message>
    <message>
        <source>HG Offset Out
(0=AUS)</source>
        <translation>Main group offset out
(0=OFF)</translation>
    </message>
    <message>
        <source>Routing
(0=AUS)</source>
        <translation>Routing
(0=OFF)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1: Fehler Authentifizierung</source>
        <translation>%1: Authentication error</translation>
    </message>
    <message>
        <source>%1: Fehler Verbindung</source>
        <translation>%1: Connection error</translation>
    </message>
    <message>
        <source>%1: Fehler Socket</source>
        <translation>%1: Socket error</translation>
    </message>
    <message>
        <source>%1: Nicht Verbunden</source>
        <translation>%1: Not connected</translation>
    </message>
    <message>
        <source>%1: Verbunden, Authentifizierung gestartet...</source>
        <translation>%1: Connected, authentication started...</translation>
    </message>
    <message>
        <source>%1: Verbunden, Authentifizierung OK</source>
        <translation>%1: Connected, authentication OK</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Mail</name>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>tarnovalis Mailserver</source>
        <translation>tarnovalis mail server</translation>
    </message>
    <message>
        <source>Benutzerdefiniert</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>Mailserver:</source>
        <translation>Mail server:</translation>
    </message>
    <message>
        <source>Port (25):</source>
        <translation>Port (25):</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Absender:</source>
        <translation>Sender:</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_User</name>
    <message>
        <source>Benutzerverwaltung</source>
        <translation>User management</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Passwort MD5</source>
        <translation>Password MD5</translation>
    </message>
    <message>
        <source>Vordefinierter Benutzername root nicht möglich!</source>
        <translation>The predefined user name root is not possible!</translation>
    </message>
    <message>
        <source>Benutzername bereits vorhanden!</source>
        <translation>User name already exists!</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Passwort für %1:</source>
        <translation>Password for %1:</translation>
    </message>
</context>
</TS>
