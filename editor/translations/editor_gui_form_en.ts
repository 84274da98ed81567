<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Main_Form</name>
    <message>
        <source>Visualisierung</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Seite hinzufügen</source>
        <translation>Add page</translation>
    </message>
    <message>
        <source>Nicht möglich wenn Play aktiv!</source>
        <translation>Not possible while Play is active!</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal (Smartphone)</source>
        <translation>Vertical (smartphone)</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Neue Seite</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name bereits vergeben, bitte neuen wählen.</source>
        <translation>Name already taken, please choose another one.</translation>
    </message>
    <message>
        <source>Seite wirklich löschen?</source>
        <translation>Really delete the page?</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Vorherige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Last page</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Page</name>
    <message>
        <source>Auswahl Seite</source>
        <translation>Page selection</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach oben verschieben</source>
        <translation>Order. Move page up</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach unten verschieben</source>
        <translation>Order. Move page down</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Gui_Page_Properties</name>
    <message>
        <source>Eigenschaften Seite</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <source>Name Seite</source>
        <translation>Page name</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Arbeitsbereich</source>
        <translation>Working area</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Rahmenfarbe (APP)</source>
        <translation>Frame colour (APP)</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal (Smartphone)</source>
        <translation>Vertical (smartphone)</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Auf Seite Zoomen</source>
        <translation>Zoom to page</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Hintergrundgrafik</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Keine Benutzer angelegt. Sie können neue Benutzer in der Steuerungskonfiguration - Allgemein anlegen.</source>
        <translation>No users created. You can create new users in the controller configuration - General.</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Gui_Page_Properties_User</name>
    <message>
        <source>Hinweis: Wird kein Benutzer ausgewählt, ist die Seite für alle Benutzer sichtbar.</source>
        <translation>Note: if no user is selected, the page is visible to all users.</translation>
    </message>
    <message>
        <source>Der Name enthält &quot;;&quot; und kann nicht gewählt werden.</source>
        <translation>The name contains &quot;;&quot; and cannot be chosen.</translation>
    </message>
</context>
</TS>
