<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Bootproject</name>
    <message>
        <source>Bootprojekt</source>
        <translation>Boot project</translation>
    </message>
    <message>
        <source>Ressourcen einschließen (Grafiken,Audio,..)</source>
        <translation>Include resources (images, audio, ..)</translation>
    </message>
    <message>
        <source>Start ohne Datum (Debug)</source>
        <translation>Start without date (debug)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alle Meldungen anzeigen</source>
        <translation>Show all messages</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vorsicht: Projektgröße übersteigt Maximale Größe! Löschen Sie große Grafiken oder verkleinern diese um das Projekt zu verkleinern. Nach dem Löschen oder verkleinern Speichern Sie das Projekt ab und kontrollieren die Dateigröße.</source>
        <translation>Caution: the project size exceeds the maximum size! Delete large images or make them smaller to reduce the project. After deleting or reducing them, save the project and check the file size.</translation>
    </message>
    <message>
        <source>Für dieses Zielsystem sind maximal 128 Adressen möglich!
Bitte reduzieren Sie die Anzahl der Adressen um das Projekt zu übertragen.</source>
        <translation>This target system takes at most 128 addresses!
Please reduce the number of addresses to transfer the project.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Speichere lokales Projekt</source>
        <translation>Saving local project</translation>
    </message>
    <message>
        <source>Steuerung halt</source>
        <translation>Halting controller</translation>
    </message>
    <message>
        <source>Übertrage Projekt</source>
        <translation>Transferring project</translation>
    </message>
    <message>
        <source>Speichere Projekt auf Steuerung...</source>
        <translation>Saving project on the controller...</translation>
    </message>
    <message>
        <source>Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen.</source>
        <translation>Connection to the controller lost, transfer aborted.</translation>
    </message>
    <message>
        <source>Komprimiere Datenbank...</source>
        <translation>Compacting database...</translation>
    </message>
    <message>
        <source>Datei zu groß, nicht übertragen: %1</source>
        <translation>File too large, not transferred: %1</translation>
    </message>
    <message>
        <source>Dateiname zu lang (maximal 254 Bytes), nicht übertragen: %1</source>
        <translation>File name too long (at most 254 bytes), not transferred: %1</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname, nicht übertragen: %1</source>
        <translation>Invalid file name, not transferred: %1</translation>
    </message>
    <message>
        <source>Speichere Projekt auf Steuerung...OK</source>
        <translation>Saving project on the controller...OK</translation>
    </message>
    <message>
        <source>Übertrage Grafiken</source>
        <translation>Transferring images</translation>
    </message>
    <message>
        <source>%1 .. OK</source>
        <translation>%1 .. OK</translation>
    </message>
    <message>
        <source>Grafiken übertragen OK</source>
        <translation>Images transferred OK</translation>
    </message>
    <message>
        <source>Komprimiere Datenbank..OK</source>
        <translation>Compacting database..OK</translation>
    </message>
    <message>
        <source>Bootprojekt erfolgreich übertragen.</source>
        <translation>Boot project transferred successfully.</translation>
    </message>
    <message>
        <source>Das Projekt ist zu groß, um als Bootprojekt übertragen zu werden: %1 Bytes, höchstens %2 Bytes sind möglich. Löschen oder verkleinern Sie große Grafiken.</source>
        <translation>The project is too large to be transferred as a boot project: %1 bytes, at most %2 bytes are possible. Delete or shrink large images.</translation>
    </message>
    <message>
        <source>Lokales Projekt nicht gespeichert, Übertragung abgebrochen.</source>
        <translation>Local project not saved, transfer cancelled.</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_ConnectToHost</name>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>bitte warten...</source>
        <translation>please wait...</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>No route available, please select a target system first.</translation>
    </message>
    <message>
        <source>Verbinde zu Host: </source>
        <translation>Connecting to host: </translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Verbinden</source>
        <translation>Timeout while connecting</translation>
    </message>
    <message>
        <source>Verbindung vom Remote Host geschlossen</source>
        <translation>Connection closed by the remote host</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Netzwerkfehler</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Error code</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Password</name>
    <message>
        <source>Passwortabfrage</source>
        <translation>Password prompt</translation>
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
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Taget_Info</name>
    <message>
        <source>Remote Systeminformationen</source>
        <translation>Remote system information</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Online ID</source>
        <translation>Online ID</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>MAC Adresse</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Projekt Name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Projekt ID</source>
        <translation>Project ID</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lokal: %1 (Build: %2)</source>
        <translation>Local: %1 (build: %2)</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>CZT_Logon_Retry</name>
    <message>
        <source>Authentifizierungsfehler</source>
        <translation>Authentication error</translation>
    </message>
</context>
</TS>
