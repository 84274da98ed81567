<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Main_Form</name>
    <message>
        <source>Visualisierung</source>
        <translation>Visualisierung</translation>
    </message>
    <message>
        <source>Seite hinzufügen</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Nicht möglich wenn Play aktiv!</source>
        <translation>Nicht möglich wenn Play aktiv!</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal (Smartphone)</source>
        <translation>Vertikal (Smartphone)</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Neue Seite</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name bereits vergeben, bitte neuen wählen.</source>
        <translation>Name bereits vergeben, bitte neuen wählen.</translation>
    </message>
    <message>
        <source>Seite wirklich löschen?</source>
        <translation>Seite wirklich löschen?</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Vorherige Seite</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Letzte Seite</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Page</name>
    <message>
        <source>Auswahl Seite</source>
        <translation>Auswahl Seite</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach oben verschieben</source>
        <translation>Reihenfolge. Seite nach oben verschieben</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach unten verschieben</source>
        <translation>Reihenfolge. Seite nach unten verschieben</translation>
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
        <translation>Eigenschaften Seite</translation>
    </message>
    <message>
        <source>Name Seite</source>
        <translation>Name Seite</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Arbeitsbereich</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Rahmenfarbe (APP)</source>
        <translation>Rahmenfarbe (APP)</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal (Smartphone)</source>
        <translation>Vertikal (Smartphone)</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Auf Seite Zoomen</source>
        <translation>Auf Seite Zoomen</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Hintergrundgrafik</source>
        <translation>Hintergrundgrafik</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Keine Benutzer angelegt. Sie können neue Benutzer in der Steuerungskonfiguration - Allgemein anlegen.</source>
        <translation>Keine Benutzer angelegt. Sie können neue Benutzer in der Steuerungskonfiguration - Allgemein anlegen.</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Gui_Page_Properties_User</name>
    <message>
        <source>Hinweis: Wird kein Benutzer ausgewählt, ist die Seite für alle Benutzer sichtbar.</source>
        <translation>Hinweis: Wird kein Benutzer ausgewählt, ist die Seite für alle Benutzer sichtbar.</translation>
    </message>
    <message>
        <source>Der Name enthält &quot;;&quot; und kann nicht gewählt werden.</source>
        <translation>Der Name enthält &quot;;&quot; und kann nicht gewählt werden.</translation>
    </message>
</context>
</TS>
