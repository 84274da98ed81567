<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Scene</name>
    <message>
        <source>Szenen</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Neu / Hinzufügen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zeit +/-</source>
        <translation>Zeit +/-</translation>
    </message>
    <message>
        <source>Zeit +</source>
        <translation>Zeit +</translation>
    </message>
    <message>
        <source>Zeit -</source>
        <translation>Zeit -</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in die Szene ziehen:</source>
        <translation>Variablen via Drag &amp; Drop in die Szene ziehen:</translation>
    </message>
    <message>
        <source>Global (alle Szenen)</source>
        <translation>Global (alle Szenen)</translation>
    </message>
    <message>
        <source>Max. Anzahl Szenen</source>
        <translation>Max. Anzahl Szenen</translation>
    </message>
    <message>
        <source>Anlegen(Debug)</source>
        <translation>Anlegen(Debug)</translation>
    </message>
    <message>
        <source>Globale Szenennummer konfigurieren...</source>
        <translation>Globale Szenennummer konfigurieren...</translation>
    </message>
    <message>
        <source>Globale Szennummer (optional)</source>
        <translation>Globale Szennummer (optional)</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Verzögerung alle Valiablen</source>
        <translation>Verzögerung alle Valiablen</translation>
    </message>
    <message>
        <source>Szene starten</source>
        <translation>Szene starten</translation>
    </message>
    <message>
        <source>Synchronisieren (lernen)</source>
        <translation>Synchronisieren (lernen)</translation>
    </message>
    <message>
        <source>Bit Variablen Laden/Speichern konfigurieren...</source>
        <translation>Bit Variablen Laden/Speichern konfigurieren...</translation>
    </message>
    <message>
        <source>Visualisierungs Seiten Auswahl</source>
        <translation>Visualisierungs Seiten Auswahl</translation>
    </message>
    <message>
        <source>Variable Bit starten (optional)</source>
        <translation>Variable Bit starten (optional)</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegramm 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegramm 0</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Steigende Flanke</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Fallende Flanke</translation>
    </message>
    <message>
        <source>Variable Bit speichern (optional)</source>
        <translation>Variable Bit speichern (optional)</translation>
    </message>
    <message>
        <source>Variable Bit abbrechen (optional)</source>
        <translation>Variable Bit abbrechen (optional)</translation>
    </message>
    <message>
        <source>Adresse/Wert</source>
        <translation>Adresse/Wert</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Aktiv für Viusalisierungsseite:</source>
        <translation>Aktiv für Viusalisierungsseite:</translation>
    </message>
    <message>
        <source>Szene laden 1-%1
Szene 1 speichern %2, alles Abbrechen = %3</source>
        <translation>Szene laden 1-%1
Szene 1 speichern %2, alles Abbrechen = %3</translation>
    </message>
    <message>
        <source>Szene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>Szene/Adressen wirklich löschen?</source>
        <translation>Szene/Adressen wirklich löschen?</translation>
    </message>
    <message>
        <source>Überzählige Szenen werden gelöscht, fortfahren?</source>
        <translation>Überzählige Szenen werden gelöscht, fortfahren?</translation>
    </message>
</context>
</TS>
