<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Project_Open</name>
    <message>
        <source>Projekte verwalten</source>
        <translation>Manage projects</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Dateimanager öffnen</source>
        <translation>Open file manager</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Projekt Umbenennen</source>
        <translation>Rename project</translation>
    </message>
    <message>
        <source>In neues Projekt kopieren</source>
        <translation>Copy into a new project</translation>
    </message>
    <message>
        <source>Projekt löschen</source>
        <translation>Delete project</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Originalname</source>
        <translation>Original name</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sicherungskopien anzeigen</source>
        <translation>Show backups</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>%1 Projekt (*.ztp)</source>
        <translation>%1 project (*.ztp)</translation>
    </message>
    <message>
        <source>Backups können nicht geöffnet werden, bitte kopieren Sie die Datei vorher (rechte Maustaste - kopieren)</source>
        <translation>Backups cannot be opened; please copy the file first (right mouse button - copy)</translation>
    </message>
    <message>
        <source>Auswahl darf nicht leer sein.</source>
        <translation>Nothing is selected.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Projekt ist bereits geöffnet und kann nicht überschrieben werden.</source>
        <translation>The project is open and cannot be overwritten.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Projekt bereits vorhanden!</source>
        <translation>The project already exists!</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Fehler beim Umbenennen des Projektes!</source>
        <translation>Error renaming the project!</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren des Projektes!</source>
        <translation>Error copying the project!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Error saving the file: </translation>
    </message>
    <message>
        <source>Projekt wirklich löschen?</source>
        <translation>Really delete the project?</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Projektes</source>
        <translation>Error deleting the project</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, überschreiben?</source>
        <translation>The file already exists. Overwrite?</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Datei: </source>
        <translation>Error copying the file: </translation>
    </message>
    <message>
        <source>Lokales Projekt überschreiben?</source>
        <translation>Overwrite the local project?</translation>
    </message>
    <message>
        <source>Projekt erfolgreich aus Archiv kopiert</source>
        <translation>Project copied from the archive</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Projekt aus Archiv holen</source>
        <translation>Get project from archive</translation>
    </message>
    <message>
        <source>Projekt in Archiv kopieren</source>
        <translation>Copy project to archive</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Projekt_New</name>
    <message>
        <source>Projekteigenschaften</source>
        <translation>Project properties</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Projekt als geändert markieren bei Änderung an der APP:</source>
        <translation>Mark the project as changed when the app changes:</translation>
    </message>
    <message>
        <source>Bei Änderung Uhren</source>
        <translation>On clock changes</translation>
    </message>
    <message>
        <source>Bei Änderung Szenen</source>
        <translation>On scene changes</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Projekt ID</source>
        <translation>Project ID</translation>
    </message>
</context>
<context>
    <name>ZT_Project_Files</name>
    <message>
        <source>Name darf nicht leer sein.</source>
        <translation>The name must not be empty.</translation>
    </message>
    <message>
        <source>Name darf keine Pfadzeichen enthalten.</source>
        <translation>The name must not contain path characters.</translation>
    </message>
    <message>
        <source>Projekt ist bereits geöffnet und kann nicht überschrieben werden.</source>
        <translation>The project is open and cannot be overwritten.</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, soll diese wirklich überschrieben werden? Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>The file already exists. Really overwrite it? This cannot be undone!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei</source>
        <translation>Error deleting the file</translation>
    </message>
    <message>
        <source>Projekt bereits vorhanden!</source>
        <translation>The project already exists!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Error saving the file: </translation>
    </message>
</context>
</TS>
