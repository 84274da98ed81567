<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_AWSim</name>
    <message>
        <source>Anwesenheit</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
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
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Filter senden Hauptgruppe</source>
        <translation>Filter senden Hauptgruppe</translation>
    </message>
    <message>
        <source>Filter empfangen Hauptgruppe</source>
        <translation>Filter empfangen Hauptgruppe</translation>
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
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>ELSNER/ELTAKO/ABB Wetterstation</source>
        <translation>ELSNER/ELTAKO/ABB Wetterstation</translation>
    </message>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Schnittstellenparameter</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Variablen generieren</translation>
    </message>
    <message>
        <source>Hauptgruppe bereits vorhanden, löschen und neu anlegen?</source>
        <translation>Hauptgruppe bereits vorhanden, löschen und neu anlegen?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variablen erfolgreich generiert</translation>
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
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Passwort MD5</source>
        <translation>Passwort MD5</translation>
    </message>
    <message>
        <source>HG Filter In
(Trennzeichen &quot;;&quot;)</source>
        <translation>HG Filter In
(Trennzeichen &quot;;&quot;)</translation>
    </message>
    <message>
        <source>HG Filter Out
(Trennzeichen &quot;;&quot;)</source>
        <translation>HG Filter Out
(Trennzeichen &quot;;&quot;)</translation>
    </message>
    <message>
        <source>HG Offset In
(0=AUS)</source>
        <translation>HG Offset In
(0=AUS)</translation>
    </message>
    <message>
        <source>HG Offset Out
(0=AUS)</source>
        <translation>HG Offset Out
(0=AUS)</translation>
    </message>
    <message>
        <source>Routing
(0=AUS)</source>
        <translation>Routing
(0=AUS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1: Fehler Authentifizierung</source>
        <translation>%1: Fehler Authentifizierung</translation>
    </message>
    <message>
        <source>%1: Fehler Verbindung</source>
        <translation>%1: Fehler Verbindung</translation>
    </message>
    <message>
        <source>%1: Fehler Socket</source>
        <translation>%1: Fehler Socket</translation>
    </message>
    <message>
        <source>%1: Nicht Verbunden</source>
        <translation>%1: Nicht Verbunden</translation>
    </message>
    <message>
        <source>%1: Verbunden, Authentifizierung gestartet...</source>
        <translation>%1: Verbunden, Authentifizierung gestartet...</translation>
    </message>
    <message>
        <source>%1: Verbunden, Authentifizierung OK</source>
        <translation>%1: Verbunden, Authentifizierung OK</translation>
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
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>tarnovalis Mailserver</source>
        <translation>tarnovalis Mailserver</translation>
    </message>
    <message>
        <source>Benutzerdefiniert</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Mailserver:</source>
        <translation>Mailserver:</translation>
    </message>
    <message>
        <source>Port (25):</source>
        <translation>Port (25):</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Absender:</source>
        <translation>Absender:</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_User</name>
    <message>
        <source>Benutzerverwaltung</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Passwort MD5</source>
        <translation>Passwort MD5</translation>
    </message>
    <message>
        <source>Vordefinierter Benutzername root nicht möglich!</source>
        <translation>Vordefinierter Benutzername root nicht möglich!</translation>
    </message>
    <message>
        <source>Benutzername bereits vorhanden!</source>
        <translation>Benutzername bereits vorhanden!</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Passwort für %1:</source>
        <translation>Passwort für %1:</translation>
    </message>
</context>
</TS>
