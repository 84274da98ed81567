<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZT_Open_Project</name>
    <message>
        <source>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Beim Speichern gehen diese Änderungen verloren.</source>
        <translation>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Beim Speichern gehen diese Änderungen verloren.</translation>
    </message>
    <message>
        <source>Trotzdem speichern</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Unter anderem Namen speichern</source>
        <translation>Unter anderem Namen speichern</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Projekt speichern unter</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>%1 Projekt (*.ztp)</source>
        <translation>%1 Projekt (*.ztp)</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, überschreiben?</source>
        <translation>Datei bereits vorhanden, überschreiben?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Fehler beim Speichern der Datei: </translation>
    </message>
    <message>
        <source>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Das automatische Speichern schreibt nicht über diese Änderungen; speichern Sie selbst (Strg+S).</source>
        <translation>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Das automatische Speichern schreibt nicht über diese Änderungen; speichern Sie selbst (Strg+S).</translation>
    </message>
</context>
</TS>
