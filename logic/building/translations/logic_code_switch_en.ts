<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Code Wert*</source>
        <translation>Code value*</translation>
    </message>
    <message>
        <source>Code Bit 0</source>
        <translation>Code bit 0</translation>
    </message>
    <message>
        <source>Code Bit 1</source>
        <translation>Code bit 1</translation>
    </message>
    <message>
        <source>Code Bit 2</source>
        <translation>Code bit 2</translation>
    </message>
    <message>
        <source>Code Bit 3</source>
        <translation>Code bit 3</translation>
    </message>
    <message>
        <source>Code Bit 4</source>
        <translation>Code bit 4</translation>
    </message>
    <message>
        <source>Code Bit 5</source>
        <translation>Code bit 5</translation>
    </message>
    <message>
        <source>Code Bit 6</source>
        <translation>Code bit 6</translation>
    </message>
    <message>
        <source>Code Bit 7</source>
        <translation>Code bit 7</translation>
    </message>
    <message>
        <source>Code Bit 8</source>
        <translation>Code bit 8</translation>
    </message>
    <message>
        <source>Code Bit 9</source>
        <translation>Code bit 9</translation>
    </message>
    <message>
        <source>Benutzer Byte*</source>
        <translation>User byte*</translation>
    </message>
    <message>
        <source>Benutzer Bit 0</source>
        <translation>User bit 0</translation>
    </message>
    <message>
        <source>Benutzer Bit 1</source>
        <translation>User bit 1</translation>
    </message>
    <message>
        <source>Benutzer Bit 2</source>
        <translation>User bit 2</translation>
    </message>
    <message>
        <source>Benutzer Bit 3</source>
        <translation>User bit 3</translation>
    </message>
    <message>
        <source>Benutzer Bit 4</source>
        <translation>User bit 4</translation>
    </message>
    <message>
        <source>Benutzer Bit 5</source>
        <translation>User bit 5</translation>
    </message>
    <message>
        <source>Benutzer Bit 6</source>
        <translation>User bit 6</translation>
    </message>
    <message>
        <source>Benutzer Bit 7</source>
        <translation>User bit 7</translation>
    </message>
    <message>
        <source>Benutzer Bit 8</source>
        <translation>User bit 8</translation>
    </message>
    <message>
        <source>Benutzer Bit 9</source>
        <translation>User bit 9</translation>
    </message>
    <message>
        <source>One Time Code Zeit</source>
        <translation>One-time code time</translation>
    </message>
    <message>
        <source>One Time Code Trigger</source>
        <translation>One-time code trigger</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Code correct</translation>
    </message>
    <message>
        <source>Code richtig Benutzer</source>
        <translation>Code correct user</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Code wrong</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Code locked</translation>
    </message>
    <message>
        <source>Code Sperre Zeit</source>
        <translation>Code lock time</translation>
    </message>
    <message>
        <source>One Time Code</source>
        <translation>One-time code</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 0</source>
        <translation>User bit 0 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 1</source>
        <translation>User bit 1 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 2</source>
        <translation>User bit 2 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 3</source>
        <translation>User bit 3 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 4</source>
        <translation>User bit 4 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 5</source>
        <translation>User bit 5 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 6</source>
        <translation>User bit 6 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 7</source>
        <translation>User bit 7 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 8</source>
        <translation>User bit 8 feedback</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 9</source>
        <translation>User bit 9 feedback</translation>
    </message>
    <message>
        <source>Tasten Anzahl</source>
        <translation>Number of keys</translation>
    </message>
    <message>
        <source>Tasten Beschriftung (&quot;,&quot; getrennt)</source>
        <translation>Key labels (&quot;,&quot; separated)</translation>
    </message>
    <message>
        <source>Benutzer Beschriftung (&quot;,&quot; getrennt)</source>
        <translation>User names (&quot;,&quot; separated)</translation>
    </message>
    <message>
        <source>Codelänge</source>
        <translation>Code length</translation>
    </message>
    <message>
        <source>Zeit Code Eingabe</source>
        <translation>Code entry time</translation>
    </message>
    <message>
        <source>Anzahl Versuche bis Sperre</source>
        <translation>Attempts until lock</translation>
    </message>
    <message>
        <source>Zeit Code Sperre</source>
        <translation>Code lock time</translation>
    </message>
    <message>
        <source>One Time code Zeitfaktor</source>
        <translation>One-time code time unit</translation>
    </message>
    <message>
        <source>Tasten Filter</source>
        <translation>Key filter</translation>
    </message>
    <message>
        <source>Tastenbeschriftung</source>
        <translation>Key labels</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Code Wert</source>
        <translation>Code value</translation>
    </message>
    <message>
        <source>Benutzer Byte</source>
        <translation>User byte</translation>
    </message>
    <message>
        <source>RM One Time Code Trigger</source>
        <translation>One-time code trigger feedback</translation>
    </message>
    <message>
        <source>RM One Time Code Zeit</source>
        <translation>One-time code time feedback</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA</name>
    <message>
        <source>Funktion aktivieren</source>
        <translation>Activate function</translation>
    </message>
    <message>
        <source>RM Funktion aktiv</source>
        <translation>Function active feedback</translation>
    </message>
    <message>
        <source>Funktion aktiv</source>
        <translation>Function active</translation>
    </message>
    <message>
        <source>LED 1</source>
        <translation>LED 1</translation>
    </message>
    <message>
        <source>Zeit Codeeingabe</source>
        <translation>Code entry time</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Code correct*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>User*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>User 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>User 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>User 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>User 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>User 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>User 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>User 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>User 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>User 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>User 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Code correct user*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Enable (optional)</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>On value</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Off value</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Code correct*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>User*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>User 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>User 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>User 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>User 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>User 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>User 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>User 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>User 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>User 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>User 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Code correct user*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US</name>
    <message>
        <source>Scharf/unscharf aktivieren*</source>
        <translation>Activate armed/disarmed*</translation>
    </message>
    <message>
        <source>RM scharf/unscharf*</source>
        <translation>Armed/disarmed feedback*</translation>
    </message>
    <message>
        <source>Scharf/unscharf</source>
        <translation>Armed/disarmed</translation>
    </message>
    <message>
        <source>LED scharf</source>
        <translation>LED armed</translation>
    </message>
    <message>
        <source>LED unscharf</source>
        <translation>LED disarmed</translation>
    </message>
    <message>
        <source>Zeit Codeeingabe</source>
        <translation>Code entry time</translation>
    </message>
    <message>
        <source>Scharf/Unscharf aktivieren*</source>
        <translation>Activate armed/disarmed*</translation>
    </message>
    <message>
        <source>RM Scharf/Unscharf*</source>
        <translation>Armed/disarmed feedback*</translation>
    </message>
    <message>
        <source>Scharf-Unscharf</source>
        <translation>Armed-disarmed</translation>
    </message>
    <message>
        <source>LED Scharf</source>
        <translation>LED armed</translation>
    </message>
    <message>
        <source>LED Unscharf</source>
        <translation>LED disarmed</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Code correct*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>User*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>User 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>User 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>User 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>User 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>User 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>User 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>User 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>User 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>User 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>User 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Code correct user*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Dlg</name>
    <message>
        <source>Benutzer</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Aktuelles Passwort</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>nicht verbunden</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>Der Code von Benutzer „%1“ muss genau %2 Ziffern haben.</source>
        <translation>The code of user “%1” must have exactly %2 digits.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung: die Codes wurden nicht gespeichert.</source>
        <translation>No connection to the controller: the codes were not stored.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
