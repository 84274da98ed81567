<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Svr_IP</name>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>Netzwerkmaske</source>
        <translation>Netzwerkmaske</translation>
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
        <translation>Von Steuerung laden</translation>
    </message>
    <message>
        <source>Auf Steuerung übertragen</source>
        <translation>Auf Steuerung übertragen</translation>
    </message>
    <message>
        <source>Einstellungen geladen</source>
        <translation>Einstellungen geladen</translation>
    </message>
    <message>
        <source>Einstellungen gespeichert</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>IP Adresse erfolgreich geändert. Die neue IP Adresse wird nach einem Neustart übernommen, jetzt neu starten?</source>
        <translation>IP Adresse erfolgreich geändert. Die neue IP Adresse wird nach einem Neustart übernommen, jetzt neu starten?</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Svr_Time</name>
    <message>
        <source>Serverzeit</source>
        <translation>Serverzeit</translation>
    </message>
    <message>
        <source>Serverzeit: </source>
        <translation>Serverzeit: </translation>
    </message>
    <message>
        <source>Serverzeit: %1</source>
        <translation>Serverzeit: %1</translation>
    </message>
    <message>
        <source>Auf Steuerung übertragen</source>
        <translation>Auf Steuerung übertragen</translation>
    </message>
    <message>
        <source>Mit Host synchronisieren</source>
        <translation>Mit Host synchronisieren</translation>
    </message>
    <message>
        <source>Zeitsynchronisation auf Steuerung einschalten</source>
        <translation>Zeitsynchronisation auf Steuerung einschalten</translation>
    </message>
    <message>
        <source>Zeitsynchronisation auf Steuerung ausschalten</source>
        <translation>Zeitsynchronisation auf Steuerung ausschalten</translation>
    </message>
    <message>
        <source>Funktion wird ausgeführt, Bitte warten...</source>
        <translation>Funktion wird ausgeführt, Bitte warten...</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung ausgeführt</source>
        <translation>Zeitsynchronisierung ausgeführt</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung eingeschaltet</source>
        <translation>Zeitsynchronisierung eingeschaltet</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung ausgeschaltet</source>
        <translation>Zeitsynchronisierung ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Svr_Passwd</name>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Neues Kennwort</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Neues Kennwort bestätigen</source>
        <translation>Neues Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Passwort ändern</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Fehler keine aktuelle Route</source>
        <translation>Fehler keine aktuelle Route</translation>
    </message>
    <message>
        <source>Passwort darf nicht leer sein.</source>
        <translation>Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Passwörter stimmen nicht überein.</source>
        <translation>Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Passwörter dürfen keine Umlaute enthalten.</source>
        <translation>Passwörter dürfen keine Umlaute enthalten.</translation>
    </message>
    <message>
        <source>Passwort enthält ein nicht erlaubtes Zeichen.</source>
        <translation>Passwort enthält ein nicht erlaubtes Zeichen.</translation>
    </message>
    <message>
        <source>Passwort erfolgreich geändert</source>
        <translation>Passwort erfolgreich geändert</translation>
    </message>
    <message>
        <source>Das Passwort wurde in der Steuerung geändert, konnte aber nicht im Projekt gespeichert werden.</source>
        <translation>Das Passwort wurde in der Steuerung geändert, konnte aber nicht im Projekt gespeichert werden.</translation>
    </message>
</context>
</TS>
