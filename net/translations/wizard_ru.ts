<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_App_Target</name>
    <message>
        <source>Auswahl Zielsystem</source>
        <translation>Выбор целевой системы</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Zielsystem wirklich löschen?</source>
        <translation>Действительно удалить целевую систему?</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_App_Wizard</name>
    <message>
        <source>Die Route konnte nicht gespeichert werden.</source>
        <translation>Не удалось сохранить маршрут.</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Automatisch im LAN suchen</source>
        <translation>Автоматический поиск в локальной сети</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>tarnovalis online Service</source>
        <translation>Онлайн-сервис tarnovalis</translation>
    </message>
    <message>
        <source>Demozugang</source>
        <translation>Демо-доступ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Benutzername tarnovalis Steuerung</source>
        <translation>Имя пользователя контроллера tarnovalis</translation>
    </message>
    <message>
        <source>Passwort tarnovalis Steuerung</source>
        <translation>Пароль контроллера tarnovalis</translation>
    </message>
    <message>
        <source>Email (online Zugang)</source>
        <translation>E-mail (онлайн-доступ)</translation>
    </message>
    <message>
        <source>Passwort (online Zugang)</source>
        <translation>Пароль (онлайн-доступ)</translation>
    </message>
    <message>
        <source>Passwort %1 Server darf nicht leer sein.</source>
        <translation>Пароль %1 Server не может быть пустым.</translation>
    </message>
    <message>
        <source>IP darf nicht leer sein.</source>
        <translation>IP не может быть пустым.</translation>
    </message>
    <message>
        <source>Email darf nicht leer sein.</source>
        <translation>E-mail не может быть пустым.</translation>
    </message>
    <message>
        <source>Passwort %1 Online darf nicht leer sein.</source>
        <translation>Пароль %1 Online не может быть пустым.</translation>
    </message>
    <message>
        <source>DNS Abfrage..bitte warten</source>
        <translation>DNS-запрос..подождите</translation>
    </message>
    <message>
        <source>Verbindung..bitte warten</source>
        <translation>Соединение..подождите</translation>
    </message>
    <message>
        <source>Login..bitte warten</source>
        <translation>Вход..подождите</translation>
    </message>
    <message>
        <source>DNS Abfrage..OK</source>
        <translation>DNS-запрос..OK</translation>
    </message>
    <message>
        <source>Fertig stellen</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>DNS Abfrage..verbunden</source>
        <translation>DNS-запрос..соединено</translation>
    </message>
    <message>
        <source>Verbindung..Ok</source>
        <translation>Соединение..OK</translation>
    </message>
    <message>
        <source>DNS Abfrage..Fehler</source>
        <translation>DNS-запрос..ошибка</translation>
    </message>
    <message>
        <source>Verbindung..Fehler</source>
        <translation>Соединение..ошибка</translation>
    </message>
    <message>
        <source>Login..OK</source>
        <translation>Вход..OK</translation>
    </message>
    <message>
        <source>Login..Fehler</source>
        <translation>Вход..ошибка</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Broadcast_Search</name>
    <message>
        <source>Zielsystem suchen</source>
        <translation>Поиск целевой системы</translation>
    </message>
    <message>
        <source>Suche Starten</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Typ der Verbindung</source>
        <translation>Тип соединения</translation>
    </message>
    <message>
        <source>Statische IP</source>
        <translation>Статический IP</translation>
    </message>
    <message>
        <source>tarnovalis DNS</source>
        <translation>tarnovalis DNS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Route hinzufügen</source>
        <translation>Добавить маршрут</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Net ID</source>
        <translation>Net ID</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Платформа</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Passwort SVR</source>
        <translation>Пароль SVR</translation>
    </message>
    <message>
        <source>Passwort Online</source>
        <translation>Пароль онлайн</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Projekt GUID</source>
        <translation>GUID проекта</translation>
    </message>
    <message>
        <source>Name, IP Adresse oder Passwort dürfen nicht leer sein!</source>
        <translation>Имя, IP-адрес или пароль не могут быть пустыми!</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Select_Target</name>
    <message>
        <source>Zielsystem auswählen</source>
        <translation>Выберите целевую систему</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Net ID</source>
        <translation>Net ID</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Платформа</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Passwort SVR</source>
        <translation>Пароль SVR</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Passwort Online</source>
        <translation>Пароль онлайн</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Verbindung oder klicken Sie auf Suchen um neue Verbindungen anzulegen</source>
        <translation>Выберите соединение или нажмите «Поиск», чтобы создать новые соединения</translation>
    </message>
    <message>
        <source>Zielsystem wirklich löschen?</source>
        <translation>Действительно удалить целевую систему?</translation>
    </message>
</context>
</TS>
