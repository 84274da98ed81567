<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Project_Open</name>
    <message>
        <source>Projekte verwalten</source>
        <translation>Projekte verwalten</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Dateimanager öffnen</source>
        <translation>Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Projekt Umbenennen</source>
        <translation>Projekt Umbenennen</translation>
    </message>
    <message>
        <source>In neues Projekt kopieren</source>
        <translation>In neues Projekt kopieren</translation>
    </message>
    <message>
        <source>Projekt löschen</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Originalname</source>
        <translation>Originalname</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Sicherungskopien anzeigen</source>
        <translation>Sicherungskopien anzeigen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 Projekt (*.ztp)</source>
        <translation>%1 Projekt (*.ztp)</translation>
    </message>
    <message>
        <source>Backups können nicht geöffnet werden, bitte kopieren Sie die Datei vorher (rechte Maustaste - kopieren)</source>
        <translation>Backups können nicht geöffnet werden, bitte kopieren Sie die Datei vorher (rechte Maustaste - kopieren)</translation>
    </message>
    <message>
        <source>Auswahl darf nicht leer sein.</source>
        <translation>Auswahl darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Projekt ist bereits geöffnet und kann nicht überschrieben werden.</source>
        <translation>Projekt ist bereits geöffnet und kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Projekt bereits vorhanden!</source>
        <translation>Projekt bereits vorhanden!</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Fehler beim Umbenennen des Projektes!</source>
        <translation>Fehler beim Umbenennen des Projektes!</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren des Projektes!</source>
        <translation>Fehler beim Kopieren des Projektes!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Fehler beim Speichern der Datei: </translation>
    </message>
    <message>
        <source>Projekt wirklich löschen?</source>
        <translation>Projekt wirklich löschen?</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Projektes</source>
        <translation>Fehler beim Löschen des Projektes</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, überschreiben?</source>
        <translation>Datei bereits vorhanden, überschreiben?</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Datei: </source>
        <translation>Fehler beim Kopieren der Datei: </translation>
    </message>
    <message>
        <source>Lokales Projekt überschreiben?</source>
        <translation>Lokales Projekt überschreiben?</translation>
    </message>
    <message>
        <source>Projekt erfolgreich aus Archiv kopiert</source>
        <translation>Projekt erfolgreich aus Archiv kopiert</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Projekt aus Archiv holen</source>
        <translation>Projekt aus Archiv holen</translation>
    </message>
    <message>
        <source>Projekt in Archiv kopieren</source>
        <translation>Projekt in Archiv kopieren</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Projekt_New</name>
    <message>
        <source>Projekteigenschaften</source>
        <translation>Projekteigenschaften</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Projekt als geändert markieren bei Änderung an der APP:</source>
        <translation>Projekt als geändert markieren bei Änderung an der APP:</translation>
    </message>
    <message>
        <source>Bei Änderung Uhren</source>
        <translation>Bei Änderung Uhren</translation>
    </message>
    <message>
        <source>Bei Änderung Szenen</source>
        <translation>Bei Änderung Szenen</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Projekt ID</source>
        <translation>Projekt ID</translation>
    </message>
</context>
<context>
    <name>ZT_Project_Files</name>
    <message>
        <source>Name darf nicht leer sein.</source>
        <translation>Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Name darf keine Pfadzeichen enthalten.</source>
        <translation>Name darf keine Pfadzeichen enthalten.</translation>
    </message>
    <message>
        <source>Projekt ist bereits geöffnet und kann nicht überschrieben werden.</source>
        <translation>Projekt ist bereits geöffnet und kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, soll diese wirklich überschrieben werden? Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>Datei bereits vorhanden, soll diese wirklich überschrieben werden? Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei</source>
        <translation>Fehler beim Löschen der Datei</translation>
    </message>
    <message>
        <source>Projekt bereits vorhanden!</source>
        <translation>Projekt bereits vorhanden!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Fehler beim Speichern der Datei: </translation>
    </message>
</context>
</TS>
