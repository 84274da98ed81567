<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ZT_Open_Project</name>
    <message>
        <source>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Beim Speichern gehen diese Änderungen verloren.</source>
        <translation>The project file was changed by another program since it was opened. Saving loses those changes.</translation>
    </message>
    <message>
        <source>Trotzdem speichern</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>Unter anderem Namen speichern</source>
        <translation>Save under another name</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt speichern unter</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>%1 Projekt (*.ztp)</source>
        <translation>%1 project (*.ztp)</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, überschreiben?</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Error saving the file: </translation>
    </message>
    <message>
        <source>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Das automatische Speichern schreibt nicht über diese Änderungen; speichern Sie selbst (Strg+S).</source>
        <translation>The project file was changed by another program since it was opened. The automatic save does not write over those changes; save it yourself (Ctrl+S).</translation>
    </message>
</context>
</TS>
