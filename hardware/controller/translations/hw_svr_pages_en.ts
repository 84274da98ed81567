<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Svr_IP</name>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Netzwerkmaske</source>
        <translation>Network mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Von Steuerung laden</source>
        <translation>Load from controller</translation>
    </message>
    <message>
        <source>Auf Steuerung übertragen</source>
        <translation>Send to controller</translation>
    </message>
    <message>
        <source>Einstellungen geladen</source>
        <translation>Settings loaded</translation>
    </message>
    <message>
        <source>Einstellungen gespeichert</source>
        <translation>Settings stored</translation>
    </message>
    <message>
        <source>IP Adresse erfolgreich geändert. Die neue IP Adresse wird nach einem Neustart übernommen, jetzt neu starten?</source>
        <translation>IP address changed. The new IP address takes effect after a restart. Restart now?</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Svr_Time</name>
    <message>
        <source>Serverzeit</source>
        <translation>Server time</translation>
    </message>
    <message>
        <source>Serverzeit: </source>
        <translation>Server time: </translation>
    </message>
    <message>
        <source>Serverzeit: %1</source>
        <translation>Server time: %1</translation>
    </message>
    <message>
        <source>Auf Steuerung übertragen</source>
        <translation>Send to controller</translation>
    </message>
    <message>
        <source>Mit Host synchronisieren</source>
        <translation>Synchronise with host</translation>
    </message>
    <message>
        <source>Zeitsynchronisation auf Steuerung einschalten</source>
        <translation>Switch time synchronisation on the controller on</translation>
    </message>
    <message>
        <source>Zeitsynchronisation auf Steuerung ausschalten</source>
        <translation>Switch time synchronisation on the controller off</translation>
    </message>
    <message>
        <source>Funktion wird ausgeführt, Bitte warten...</source>
        <translation>Running, please wait...</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung ausgeführt</source>
        <translation>Time synchronisation done</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung eingeschaltet</source>
        <translation>Time synchronisation switched on</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung ausgeschaltet</source>
        <translation>Time synchronisation switched off</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Svr_Passwd</name>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Neues Kennwort</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Neues Kennwort bestätigen</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>Passwort ändern</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Fehler keine aktuelle Route</source>
        <translation>Error: no current route</translation>
    </message>
    <message>
        <source>Passwort darf nicht leer sein.</source>
        <translation>The password must not be empty.</translation>
    </message>
    <message>
        <source>Passwörter stimmen nicht überein.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>Passwörter dürfen keine Umlaute enthalten.</source>
        <translation>Passwords must not contain umlauts.</translation>
    </message>
    <message>
        <source>Passwort enthält ein nicht erlaubtes Zeichen.</source>
        <translation>The password contains a character that is not allowed.</translation>
    </message>
    <message>
        <source>Passwort erfolgreich geändert</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <source>Das Passwort wurde in der Steuerung geändert, konnte aber nicht im Projekt gespeichert werden.</source>
        <translation>The password was changed on the controller but could not be stored in the project.</translation>
    </message>
</context>
</TS>
