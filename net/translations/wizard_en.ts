<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_App_Target</name>
    <message>
        <source>Auswahl Zielsystem</source>
        <translation>Select target system</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zielsystem wirklich löschen?</source>
        <translation>Really delete the target system?</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_App_Wizard</name>
    <message>
        <source>Die Route konnte nicht gespeichert werden.</source>
        <translation>The route could not be saved.</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Automatisch im LAN suchen</source>
        <translation>Search the LAN automatically</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>tarnovalis online Service</source>
        <translation>tarnovalis online service</translation>
    </message>
    <message>
        <source>Demozugang</source>
        <translation>Demo access</translation>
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
        <source>Benutzername tarnovalis Steuerung</source>
        <translation>User name of the tarnovalis controller</translation>
    </message>
    <message>
        <source>Passwort tarnovalis Steuerung</source>
        <translation>Password of the tarnovalis controller</translation>
    </message>
    <message>
        <source>Email (online Zugang)</source>
        <translation>E-mail (online access)</translation>
    </message>
    <message>
        <source>Passwort (online Zugang)</source>
        <translation>Password (online access)</translation>
    </message>
    <message>
        <source>Passwort %1 Server darf nicht leer sein.</source>
        <translation>Password %1 Server must not be empty.</translation>
    </message>
    <message>
        <source>IP darf nicht leer sein.</source>
        <translation>IP must not be empty.</translation>
    </message>
    <message>
        <source>Email darf nicht leer sein.</source>
        <translation>E-mail must not be empty.</translation>
    </message>
    <message>
        <source>Passwort %1 Online darf nicht leer sein.</source>
        <translation>Password %1 Online must not be empty.</translation>
    </message>
    <message>
        <source>DNS Abfrage..bitte warten</source>
        <translation>DNS query..please wait</translation>
    </message>
    <message>
        <source>Verbindung..bitte warten</source>
        <translation>Connection..please wait</translation>
    </message>
    <message>
        <source>Login..bitte warten</source>
        <translation>Login..please wait</translation>
    </message>
    <message>
        <source>DNS Abfrage..OK</source>
        <translation>DNS query..OK</translation>
    </message>
    <message>
        <source>Fertig stellen</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>DNS Abfrage..verbunden</source>
        <translation>DNS query..connected</translation>
    </message>
    <message>
        <source>Verbindung..Ok</source>
        <translation>Connection..OK</translation>
    </message>
    <message>
        <source>DNS Abfrage..Fehler</source>
        <translation>DNS query..error</translation>
    </message>
    <message>
        <source>Verbindung..Fehler</source>
        <translation>Connection..error</translation>
    </message>
    <message>
        <source>Login..OK</source>
        <translation>Login..OK</translation>
    </message>
    <message>
        <source>Login..Fehler</source>
        <translation>Login..error</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Broadcast_Search</name>
    <message>
        <source>Zielsystem suchen</source>
        <translation>Search target system</translation>
    </message>
    <message>
        <source>Suche Starten</source>
        <translation>Start search</translation>
    </message>
    <message>
        <source>Typ der Verbindung</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Statische IP</source>
        <translation>Static IP</translation>
    </message>
    <message>
        <source>tarnovalis DNS</source>
        <translation>tarnovalis DNS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Route hinzufügen</source>
        <translation>Add route</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Net ID</source>
        <translation>Net ID</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Passwort SVR</source>
        <translation>Password SVR</translation>
    </message>
    <message>
        <source>Passwort Online</source>
        <translation>Password online</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Projekt GUID</source>
        <translation>Project GUID</translation>
    </message>
    <message>
        <source>Name, IP Adresse oder Passwort dürfen nicht leer sein!</source>
        <translation>Name, IP address or password must not be empty!</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Select_Target</name>
    <message>
        <source>Zielsystem auswählen</source>
        <translation>Choose target system</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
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
        <source>Net ID</source>
        <translation>Net ID</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Passwort SVR</source>
        <translation>Password SVR</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Passwort Online</source>
        <translation>Password online</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Verbindung oder klicken Sie auf Suchen um neue Verbindungen anzulegen</source>
        <translation>Please choose a connection or click Search to create new connections</translation>
    </message>
    <message>
        <source>Zielsystem wirklich löschen?</source>
        <translation>Really delete the target system?</translation>
    </message>
</context>
</TS>
