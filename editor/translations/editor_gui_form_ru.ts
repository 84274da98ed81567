<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Main_Form</name>
    <message>
        <source>Visualisierung</source>
        <translation>Визуализация</translation>
    </message>
    <message>
        <source>Seite hinzufügen</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Nicht möglich wenn Play aktiv!</source>
        <translation>Невозможно, пока активен Play!</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>Vertikal (Smartphone)</source>
        <translation>Вертикальная (смартфон)</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Neue Seite</source>
        <translation>Новая страница</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Name bereits vergeben, bitte neuen wählen.</source>
        <translation>Имя уже занято, выберите другое.</translation>
    </message>
    <message>
        <source>Seite wirklich löschen?</source>
        <translation>Действительно удалить страницу?</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Vorherige Seite</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Последняя страница</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Page</name>
    <message>
        <source>Auswahl Seite</source>
        <translation>Выбор страницы</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach oben verschieben</source>
        <translation>Порядок. Переместить страницу вверх</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach unten verschieben</source>
        <translation>Порядок. Переместить страницу вниз</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <translation>Свойства страницы</translation>
    </message>
    <message>
        <source>Name Seite</source>
        <translation>Имя страницы</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Arbeitsbereich</source>
        <translation>Рабочая область</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Пропорционально</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Rahmenfarbe (APP)</source>
        <translation>Цвет рамки (APP)</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>Vertikal (Smartphone)</source>
        <translation>Вертикальная (смартфон)</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Auf Seite Zoomen</source>
        <translation>Масштабировать по странице</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Hintergrundgrafik</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователи</translation>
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
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Keine Benutzer angelegt. Sie können neue Benutzer in der Steuerungskonfiguration - Allgemein anlegen.</source>
        <translation>Пользователи не созданы. Новых пользователей можно создать в конфигурации контроллера - Общие.</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Gui_Page_Properties_User</name>
    <message>
        <source>Hinweis: Wird kein Benutzer ausgewählt, ist die Seite für alle Benutzer sichtbar.</source>
        <translation>Примечание: если пользователь не выбран, страница видна всем пользователям.</translation>
    </message>
    <message>
        <source>Der Name enthält &quot;;&quot; und kann nicht gewählt werden.</source>
        <translation>Имя содержит &quot;;&quot; и не может быть выбрано.</translation>
    </message>
</context>
</TS>
