<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Scene</name>
    <message>
        <source>Szenen</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>New / add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zeit +/-</source>
        <translation>Time +/-</translation>
    </message>
    <message>
        <source>Zeit +</source>
        <translation>Time +</translation>
    </message>
    <message>
        <source>Zeit -</source>
        <translation>Time -</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in die Szene ziehen:</source>
        <translation>Drag variables into the scene:</translation>
    </message>
    <message>
        <source>Global (alle Szenen)</source>
        <translation>Global (all scenes)</translation>
    </message>
    <message>
        <source>Max. Anzahl Szenen</source>
        <translation>Max. number of scenes</translation>
    </message>
    <message>
        <source>Anlegen(Debug)</source>
        <translation>Create (debug)</translation>
    </message>
    <message>
        <source>Globale Szenennummer konfigurieren...</source>
        <translation>Configure global scene number...</translation>
    </message>
    <message>
        <source>Globale Szennummer (optional)</source>
        <translation>Global scene number (optional)</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Verzögerung alle Valiablen</source>
        <translation>Delay of all variables</translation>
    </message>
    <message>
        <source>Szene starten</source>
        <translation>Start scene</translation>
    </message>
    <message>
        <source>Synchronisieren (lernen)</source>
        <translation>Synchronise (learn)</translation>
    </message>
    <message>
        <source>Bit Variablen Laden/Speichern konfigurieren...</source>
        <translation>Configure bit variables load/save...</translation>
    </message>
    <message>
        <source>Visualisierungs Seiten Auswahl</source>
        <translation>Visualisation page selection</translation>
    </message>
    <message>
        <source>Variable Bit starten (optional)</source>
        <translation>Bit variable start (optional)</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegram 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegram 0</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Variable Bit speichern (optional)</source>
        <translation>Bit variable save (optional)</translation>
    </message>
    <message>
        <source>Variable Bit abbrechen (optional)</source>
        <translation>Bit variable stop (optional)</translation>
    </message>
    <message>
        <source>Adresse/Wert</source>
        <translation>Address/value</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Aktiv für Viusalisierungsseite:</source>
        <translation>Active for visualisation page:</translation>
    </message>
    <message>
        <source>Szene laden 1-%1
Szene 1 speichern %2, alles Abbrechen = %3</source>
        <translation>Load scene 1-%1
Save scene 1 %2, stop all = %3</translation>
    </message>
    <message>
        <source>Szene %1</source>
        <translation>Scene %1</translation>
    </message>
    <message>
        <source>Szene/Adressen wirklich löschen?</source>
        <translation>Really delete scene/addresses?</translation>
    </message>
    <message>
        <source>Überzählige Szenen werden gelöscht, fortfahren?</source>
        <translation>Surplus scenes will be deleted, continue?</translation>
    </message>
</context>
</TS>
