<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Einstellungen</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon Abstand</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Optionale Seiten</source>
        <translation>Optionale Seiten</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Seite 1 ID</source>
        <translation>Seite 1 ID</translation>
    </message>
    <message>
        <source>Seite 1 Text</source>
        <translation>Seite 1 Text</translation>
    </message>
    <message>
        <source>Seite 2 ID</source>
        <translation>Seite 2 ID</translation>
    </message>
    <message>
        <source>Seite 2 Text</source>
        <translation>Seite 2 Text</translation>
    </message>
    <message>
        <source>Seite 3 ID</source>
        <translation>Seite 3 ID</translation>
    </message>
    <message>
        <source>Seite 3 Text</source>
        <translation>Seite 3 Text</translation>
    </message>
    <message>
        <source>Seite 4 ID</source>
        <translation>Seite 4 ID</translation>
    </message>
    <message>
        <source>Seite 4 Text</source>
        <translation>Seite 4 Text</translation>
    </message>
    <message>
        <source>Szenen</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Titel übernehmen</source>
        <translation>Titel übernehmen</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>Verknüpfung löschen</translation>
    </message>
    <message>
        <source>Verschiedenes</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Überschrift</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_System</name>
    <message>
        <source>Assistent</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Datenmonitoring</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon Abstand</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Projekt neu laden</source>
        <translation>Projekt neu laden</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Toolbar ein/aus</source>
        <translation>Toolbar ein/aus</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Zielsystem</source>
        <translation>Zielsystem</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Überschrift</translation>
    </message>
</context>
</TS>
