<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_App_Target</name>
    <message>
        <source>Auswahl Zielsystem</source>
        <translation>Auswahl Zielsystem</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zielsystem wirklich löschen?</source>
        <translation>Zielsystem wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_App_Wizard</name>
    <message>
        <source>Die Route konnte nicht gespeichert werden.</source>
        <translation>Die Route konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Automatisch im LAN suchen</source>
        <translation>Automatisch im LAN suchen</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>tarnovalis online Service</source>
        <translation>tarnovalis online Service</translation>
    </message>
    <message>
        <source>Demozugang</source>
        <translation>Demozugang</translation>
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
        <source>Benutzername tarnovalis Steuerung</source>
        <translation>Benutzername tarnovalis Steuerung</translation>
    </message>
    <message>
        <source>Passwort tarnovalis Steuerung</source>
        <translation>Passwort tarnovalis Steuerung</translation>
    </message>
    <message>
        <source>Email (online Zugang)</source>
        <translation>Email (online Zugang)</translation>
    </message>
    <message>
        <source>Passwort (online Zugang)</source>
        <translation>Passwort (online Zugang)</translation>
    </message>
    <message>
        <source>Passwort %1 Server darf nicht leer sein.</source>
        <translation>Passwort %1 Server darf nicht leer sein.</translation>
    </message>
    <message>
        <source>IP darf nicht leer sein.</source>
        <translation>IP darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Email darf nicht leer sein.</source>
        <translation>Email darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Passwort %1 Online darf nicht leer sein.</source>
        <translation>Passwort %1 Online darf nicht leer sein.</translation>
    </message>
    <message>
        <source>DNS Abfrage..bitte warten</source>
        <translation>DNS Abfrage..bitte warten</translation>
    </message>
    <message>
        <source>Verbindung..bitte warten</source>
        <translation>Verbindung..bitte warten</translation>
    </message>
    <message>
        <source>Login..bitte warten</source>
        <translation>Login..bitte warten</translation>
    </message>
    <message>
        <source>DNS Abfrage..OK</source>
        <translation>DNS Abfrage..OK</translation>
    </message>
    <message>
        <source>Fertig stellen</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>DNS Abfrage..verbunden</source>
        <translation>DNS Abfrage..verbunden</translation>
    </message>
    <message>
        <source>Verbindung..Ok</source>
        <translation>Verbindung..Ok</translation>
    </message>
    <message>
        <source>DNS Abfrage..Fehler</source>
        <translation>DNS Abfrage..Fehler</translation>
    </message>
    <message>
        <source>Verbindung..Fehler</source>
        <translation>Verbindung..Fehler</translation>
    </message>
    <message>
        <source>Login..OK</source>
        <translation>Login..OK</translation>
    </message>
    <message>
        <source>Login..Fehler</source>
        <translation>Login..Fehler</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Broadcast_Search</name>
    <message>
        <source>Zielsystem suchen</source>
        <translation>Zielsystem suchen</translation>
    </message>
    <message>
        <source>Suche Starten</source>
        <translation>Suche Starten</translation>
    </message>
    <message>
        <source>Typ der Verbindung</source>
        <translation>Typ der Verbindung</translation>
    </message>
    <message>
        <source>Statische IP</source>
        <translation>Statische IP</translation>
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
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Route hinzufügen</source>
        <translation>Route hinzufügen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Net ID</source>
        <translation>Net ID</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Passwort SVR</source>
        <translation>Passwort SVR</translation>
    </message>
    <message>
        <source>Passwort Online</source>
        <translation>Passwort Online</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Projekt GUID</source>
        <translation>Projekt GUID</translation>
    </message>
    <message>
        <source>Name, IP Adresse oder Passwort dürfen nicht leer sein!</source>
        <translation>Name, IP Adresse oder Passwort dürfen nicht leer sein!</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Select_Target</name>
    <message>
        <source>Zielsystem auswählen</source>
        <translation>Zielsystem auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Hinzufügen</translation>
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
        <source>Net ID</source>
        <translation>Net ID</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Passwort SVR</source>
        <translation>Passwort SVR</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Passwort Online</source>
        <translation>Passwort Online</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Verbindung oder klicken Sie auf Suchen um neue Verbindungen anzulegen</source>
        <translation>Bitte wählen Sie eine Verbindung oder klicken Sie auf Suchen um neue Verbindungen anzulegen</translation>
    </message>
    <message>
        <source>Zielsystem wirklich löschen?</source>
        <translation>Zielsystem wirklich löschen?</translation>
    </message>
</context>
</TS>
