<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Szene_Einzel</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>House state</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>ID Logik</source>
        <translation>Logic ID</translation>
    </message>
    <message>
        <source>ID Szene</source>
        <translation>Scene ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon spacing</translation>
    </message>
    <message>
        <source>Name übernehmen</source>
        <translation>Take name</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Speichern erlauben</source>
        <translation>Allow saving</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Verknüpfung aufheben</source>
        <translation>Remove link</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Szene_Gruppe</name>
    <message>
        <source>Aktuelle Szene</source>
        <translation>Current scene</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Anzahl Szenen</source>
        <translation>Number of scenes</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Erste Szene</source>
        <translation>First scene</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>House state</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon spacing</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Szene Gruppe vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Szene Gruppe an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type house state scene group. First create logic blocks of type house state scene group, then link them with controls.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Speichern erlauben</source>
        <translation>Allow saving</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Popup time</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Szene Aufrufen</source>
        <translation>Start scene</translation>
    </message>
    <message>
        <source>Szene Speichern</source>
        <translation>Store scene</translation>
    </message>
    <message>
        <source>Szenen Automatik</source>
        <translation>Scene automation</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Hausstatus_Scene_Brush</name>
    <message>
        <source>auslösen</source>
        <translation>trigger</translation>
    </message>
    <message>
        <source>Aktualisierung
Bitte warten...</source>
        <translation>Updating
Please wait...</translation>
    </message>
</context>
</TS>
