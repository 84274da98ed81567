<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Beim Start auf neue Version prüfen</source>
        <translation>Check for a new version at start-up</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Letztes Projekt automatisch öffnen</source>
        <translation>Open the last project automatically</translation>
    </message>
    <message>
        <source>Arbeitsverzeichnis</source>
        <translation>Working folder</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Projekt automatisch speichern (0=aus)</source>
        <translation>Save project automatically (0=off)</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Projekt History anlegen (0=aus)</source>
        <translation>Keep project history (0=off)</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Rastergröße Objektfang in Pixel</source>
        <translation>Snap grid size in pixels</translation>
    </message>
    <message>
        <source>Rastergröße Anzeige in Pixel</source>
        <translation>Display grid size in pixels</translation>
    </message>
    <message>
        <source>Experimentelle Funktionen</source>
        <translation>Experimental functions</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Maximale Anzahl der Telegramme</source>
        <translation>Maximum number of telegrams</translation>
    </message>
    <message>
        <source>APP</source>
        <translation>APP</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße</source>
        <translation>Font size factor</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Aktiv lassen (Neustart nötig)</source>
        <translation>Keep active (restart needed)</translation>
    </message>
    <message>
        <source>Aktualisierung Visualisierung im Hintergrund</source>
        <translation>Update visualisation in the background</translation>
    </message>
    <message>
        <source>Bedienleiste vertikal anzeigen</source>
        <translation>Show control bar in portrait</translation>
    </message>
    <message>
        <source>Bedienleiste horizontal anzeigen</source>
        <translation>Show control bar in landscape</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wichtig:&lt;/span&gt; Prüfung auf neue Version darf bei Android&lt;br/&gt;Geräten nur für Geräte &lt;span style=&quot; font-weight:600;&quot;&gt;ohne&lt;/span&gt; Playstore&lt;br/&gt;Anbindung aktiviert werden!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Important:&lt;/span&gt; on Android the check for a new&lt;br/&gt;version may be switched on only for devices&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;without&lt;/span&gt; a Play Store connection!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Projekt</source>
        <translation>%1 Project</translation>
    </message>
    <message>
        <source>Wichtig: Nach Änderung dieser Option ist ein Neustart der Anwednung notwendig.</source>
        <translation>Important: after changing this option the application must be restarted.</translation>
    </message>
    <message>
        <source>Mit dieser Option wird das Hauptmenü nur mehr mit einem Doppelklick auf einen freien Bereich der Visulalisierung angezeigt!

Nach Änderung der Einstellung ist ein Neustart der Anwendung notwendig.</source>
        <translation>With this option the main menu is shown only by a double click on a free area of the visualisation!

After changing this setting the application must be restarted.</translation>
    </message>
</context>
<context>
    <name>CZT_Forgel_Main</name>
    <message>
        <source>Anwendung muss neu gestartet werden damit Änderungen wirksam werden</source>
        <translation>The application must be restarted for the changes to take effect</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf von </source>
        <translation>Error when starting </translation>
    </message>
</context>
</TS>
