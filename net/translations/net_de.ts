<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Bootproject</name>
    <message>
        <source>Bootprojekt</source>
        <translation>Bootprojekt</translation>
    </message>
    <message>
        <source>Ressourcen einschließen (Grafiken,Audio,..)</source>
        <translation>Ressourcen einschließen (Grafiken,Audio,..)</translation>
    </message>
    <message>
        <source>Start ohne Datum (Debug)</source>
        <translation>Start ohne Datum (Debug)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alle Meldungen anzeigen</source>
        <translation>Alle Meldungen anzeigen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Vorsicht: Projektgröße übersteigt Maximale Größe! Löschen Sie große Grafiken oder verkleinern diese um das Projekt zu verkleinern. Nach dem Löschen oder verkleinern Speichern Sie das Projekt ab und kontrollieren die Dateigröße.</source>
        <translation>Vorsicht: Projektgröße übersteigt Maximale Größe! Löschen Sie große Grafiken oder verkleinern diese um das Projekt zu verkleinern. Nach dem Löschen oder verkleinern Speichern Sie das Projekt ab und kontrollieren die Dateigröße.</translation>
    </message>
    <message>
        <source>Für dieses Zielsystem sind maximal 128 Adressen möglich!
Bitte reduzieren Sie die Anzahl der Adressen um das Projekt zu übertragen.</source>
        <translation>Für dieses Zielsystem sind maximal 128 Adressen möglich!
Bitte reduzieren Sie die Anzahl der Adressen um das Projekt zu übertragen.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Speichere lokales Projekt</source>
        <translation>Speichere lokales Projekt</translation>
    </message>
    <message>
        <source>Steuerung halt</source>
        <translation>Steuerung halt</translation>
    </message>
    <message>
        <source>Übertrage Projekt</source>
        <translation>Übertrage Projekt</translation>
    </message>
    <message>
        <source>Speichere Projekt auf Steuerung...</source>
        <translation>Speichere Projekt auf Steuerung...</translation>
    </message>
    <message>
        <source>Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen.</source>
        <translation>Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen.</translation>
    </message>
    <message>
        <source>Komprimiere Datenbank...</source>
        <translation>Komprimiere Datenbank...</translation>
    </message>
    <message>
        <source>Datei zu groß, nicht übertragen: %1</source>
        <translation>Datei zu groß, nicht übertragen: %1</translation>
    </message>
    <message>
        <source>Dateiname zu lang (maximal 254 Bytes), nicht übertragen: %1</source>
        <translation>Dateiname zu lang (maximal 254 Bytes), nicht übertragen: %1</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname, nicht übertragen: %1</source>
        <translation>Ungültiger Dateiname, nicht übertragen: %1</translation>
    </message>
    <message>
        <source>Speichere Projekt auf Steuerung...OK</source>
        <translation>Speichere Projekt auf Steuerung...OK</translation>
    </message>
    <message>
        <source>Übertrage Grafiken</source>
        <translation>Übertrage Grafiken</translation>
    </message>
    <message>
        <source>%1 .. OK</source>
        <translation>%1 .. OK</translation>
    </message>
    <message>
        <source>Grafiken übertragen OK</source>
        <translation>Grafiken übertragen OK</translation>
    </message>
    <message>
        <source>Komprimiere Datenbank..OK</source>
        <translation>Komprimiere Datenbank..OK</translation>
    </message>
    <message>
        <source>Bootprojekt erfolgreich übertragen.</source>
        <translation>Bootprojekt erfolgreich übertragen.</translation>
    </message>
    <message>
        <source>Das Projekt ist zu groß, um als Bootprojekt übertragen zu werden: %1 Bytes, höchstens %2 Bytes sind möglich. Löschen oder verkleinern Sie große Grafiken.</source>
        <translation>Das Projekt ist zu groß, um als Bootprojekt übertragen zu werden: %1 Bytes, höchstens %2 Bytes sind möglich. Löschen oder verkleinern Sie große Grafiken.</translation>
    </message>
    <message>
        <source>Lokales Projekt nicht gespeichert, Übertragung abgebrochen.</source>
        <translation>Lokales Projekt nicht gespeichert, Übertragung abgebrochen.</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_ConnectToHost</name>
    <message>
        <source>Verbindung</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>bitte warten...</source>
        <translation>bitte warten...</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</translation>
    </message>
    <message>
        <source>Verbinde zu Host: </source>
        <translation>Verbinde zu Host: </translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Verbinden</source>
        <translation>Zeitüberschreitung beim Verbinden</translation>
    </message>
    <message>
        <source>Verbindung vom Remote Host geschlossen</source>
        <translation>Verbindung vom Remote Host geschlossen</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Netzwerkfehler</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Fehlercode</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Password</name>
    <message>
        <source>Passwortabfrage</source>
        <translation>Passwortabfrage</translation>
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
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Taget_Info</name>
    <message>
        <source>Remote Systeminformationen</source>
        <translation>Remote Systeminformationen</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Steuerung</translation>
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
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Online ID</source>
        <translation>Online ID</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>MAC Adresse</source>
        <translation>MAC Adresse</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Projekt Name</source>
        <translation>Projekt Name</translation>
    </message>
    <message>
        <source>Projekt ID</source>
        <translation>Projekt ID</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Lokal: %1 (Build: %2)</source>
        <translation>Lokal: %1 (Build: %2)</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>CZT_Logon_Retry</name>
    <message>
        <source>Authentifizierungsfehler</source>
        <translation>Authentifizierungsfehler</translation>
    </message>
</context>
</TS>
