<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Beim Start auf neue Version prüfen</source>
        <translation>Beim Start auf neue Version prüfen</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Letztes Projekt automatisch öffnen</source>
        <translation>Letztes Projekt automatisch öffnen</translation>
    </message>
    <message>
        <source>Arbeitsverzeichnis</source>
        <translation>Arbeitsverzeichnis</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Projekt automatisch speichern (0=aus)</source>
        <translation>Projekt automatisch speichern (0=aus)</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Projekt History anlegen (0=aus)</source>
        <translation>Projekt History anlegen (0=aus)</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Rastergröße Objektfang in Pixel</source>
        <translation>Rastergröße Objektfang in Pixel</translation>
    </message>
    <message>
        <source>Rastergröße Anzeige in Pixel</source>
        <translation>Rastergröße Anzeige in Pixel</translation>
    </message>
    <message>
        <source>Experimentelle Funktionen</source>
        <translation>Experimentelle Funktionen</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Maximale Anzahl der Telegramme</source>
        <translation>Maximale Anzahl der Telegramme</translation>
    </message>
    <message>
        <source>APP</source>
        <translation>APP</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße</source>
        <translation>Faktor Schriftgröße</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Aktiv lassen (Neustart nötig)</source>
        <translation>Aktiv lassen (Neustart nötig)</translation>
    </message>
    <message>
        <source>Aktualisierung Visualisierung im Hintergrund</source>
        <translation>Aktualisierung Visualisierung im Hintergrund</translation>
    </message>
    <message>
        <source>Bedienleiste vertikal anzeigen</source>
        <translation>Bedienleiste vertikal anzeigen</translation>
    </message>
    <message>
        <source>Bedienleiste horizontal anzeigen</source>
        <translation>Bedienleiste horizontal anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wichtig:&lt;/span&gt; Prüfung auf neue Version darf bei Android&lt;br/&gt;Geräten nur für Geräte &lt;span style=&quot; font-weight:600;&quot;&gt;ohne&lt;/span&gt; Playstore&lt;br/&gt;Anbindung aktiviert werden!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wichtig:&lt;/span&gt; Prüfung auf neue Version darf bei Android&lt;br/&gt;Geräten nur für Geräte &lt;span style=&quot; font-weight:600;&quot;&gt;ohne&lt;/span&gt; Playstore&lt;br/&gt;Anbindung aktiviert werden!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Projekt</source>
        <translation>%1 Projekt</translation>
    </message>
    <message>
        <source>Wichtig: Nach Änderung dieser Option ist ein Neustart der Anwednung notwendig.</source>
        <translation>Wichtig: Nach Änderung dieser Option ist ein Neustart der Anwednung notwendig.</translation>
    </message>
    <message>
        <source>Mit dieser Option wird das Hauptmenü nur mehr mit einem Doppelklick auf einen freien Bereich der Visulalisierung angezeigt!

Nach Änderung der Einstellung ist ein Neustart der Anwendung notwendig.</source>
        <translation>Mit dieser Option wird das Hauptmenü nur mehr mit einem Doppelklick auf einen freien Bereich der Visulalisierung angezeigt!

Nach Änderung der Einstellung ist ein Neustart der Anwendung notwendig.</translation>
    </message>
</context>
<context>
    <name>CZT_Forgel_Main</name>
    <message>
        <source>Anwendung muss neu gestartet werden damit Änderungen wirksam werden</source>
        <translation>Anwendung muss neu gestartet werden damit Änderungen wirksam werden</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf von </source>
        <translation>Fehler beim Aufruf von </translation>
    </message>
</context>
</TS>
